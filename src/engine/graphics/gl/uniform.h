// One uniform of a program, and how it gets its value from properties.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <vector>

#include "engine/assets/shader_properties.h"

namespace kv {

// Where a draw's values are looked up: the first of the right kind wins. Entries may be null.
using PropertySources = std::span<const ShaderProperties* const>;

// For numbers. A sampler is not one of these: it keeps its unit, and the texture there changes.
class Uniform {
 public:
  // The length is 0 unless it is an array.
  static bool Supports(GLenum type, int length);
  Uniform(int id, GLint location, GLenum type, int length);

  // Its program must be in use. Zero when no source has it.
  void Update(PropertySources sources);

 private:
  std::span<const float> NumbersOf(const ShaderProperties::Value& value) const;
  void Send() const;

  int id_;
  GLint location_;
  GLenum type_;
  int length_;
  std::vector<float> held_;  // what the program has now
};

}  // namespace kv

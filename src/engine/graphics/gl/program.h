// One variant of a shader, compiled.
#pragma once

#include <vector>

#include "engine/graphics/gl/instance_inputs.h"
#include "engine/graphics/gl/name.h"
#include "engine/graphics/gl/texture_storage.h"
#include "engine/graphics/gl/uniform.h"
#include "engine/graphics/shader_file.h"

namespace kv {

class Program {
 public:
  // Throws a Format error with the compiler's text. The file must outlive the program.
  Program(const ShaderFile& file, KeywordMask keywords);

  const ShaderFile& File() const { return file_; }
  const InstanceInputs& Instances() const { return instances_; }

  // Makes it the one that draws, with its values and textures.
  void Use(PropertySources sources, const TextureStorage& drawnInto);

 private:
  void AddUniform(GLuint index);
  bool PlaceInstanceInputs();
  void AddInput(GLuint index);

  const ShaderFile& file_;
  GlName name_{GlName::Kind::Program};
  std::vector<Uniform> uniforms_;
  std::vector<int> textureIds_;  // by unit
  InstanceInputs instances_;
};

}  // namespace kv

// The vertex inputs through which a program takes something for each instance of a draw.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/gl/uniform.h"

namespace kv {

// A program's inputs beyond a mesh's channels: the instance's pose, "aInstanceToWorld", which
// stands at locations 8 to 11 of shaders/include/instancing.glsl, and any vec4 that the shader
// declares, which takes entry i of the list of vectors of its own name for instance i. Every ES 3.0
// device has 16 inputs, so up to seven such vectors fit beside the mesh and the pose.
class InstanceInputs {
 public:
  static constexpr GLuint kPose = 8;

  // Where an input goes that is neither a mesh channel nor the pose, after as many others; -1 for
  // those. Throws a Format error for the eighth.
  static GLint PlaceFor(std::string_view name, int vectorsPlaced);
  // False when the input is no mesh channel and no kind of property can fill it.
  bool Add(std::string_view name, GLint location, GLenum type);

  // Whether the program reads the instance's pose, and so can draw many at once.
  bool TakesPoses() const { return takesPoses_; }

  // Fixed values for a draw of one, the instance-th, at the pose.
  void Hold(const Matrix4& pose, PropertySources sources, std::size_t instance) const;
  // Streams what each instance takes, into the vertex array that is bound, until Release.
  void Stream(std::span<const Matrix4> poses, PropertySources sources) const;
  void Release() const;

 private:
  struct Vectors {
    int id;
    GLuint location;
  };

  bool takesPoses_ = false;
  std::vector<Vectors> vectors_;
};

}  // namespace kv

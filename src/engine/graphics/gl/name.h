// Ownership of one OpenGL object.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace kv {

// Its end calls no GL: it leaves the object for DeleteDiscarded, and so may come after the
// context's.
class GlName {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Sampler, Renderbuffer, Framebuffer, Program };

  GlName() = default;
  explicit GlName(Kind kind);  // makes the object
  GlName(GlName&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName other) noexcept;
  ~GlName();

  operator GLuint() const { return name_; }

  // Whether there were any. GL will use their numbers again.
  static bool DeleteDiscarded();

 private:
  Kind kind_ = Kind::Buffer;
  GLuint name_ = 0;
};

}  // namespace kv

/*
 * Makes OpenGL objects of each kind and puts off their deletion. A destructor only adds its object
 * to a shared list, and DeleteDiscarded later empties that list with GL calls, so it needs the
 * context to be current.
 */
#include "engine/graphics/gl/name.h"

#include <vector>

namespace kv {
namespace {

// Never destroyed: other static objects discard names until the very end.
auto& Discarded() {
  static auto& discarded = *new std::vector<std::pair<GlName::Kind, GLuint>>;
  return discarded;
}

}  // namespace

GlName::GlName(Kind kind) : kind_(kind) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Sampler: glGenSamplers(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
  }
}

// The argument is a temporary that takes over the old object in the swap and discards it when it
// ends, so assigning to itself by move loses nothing.
GlName& GlName::operator=(GlName other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(name_, other.name_);
  return *this;
}

GlName::~GlName() {
  // Zero marks an owner with nothing to discard, such as one moved from.
  if (name_ != 0) Discarded().emplace_back(kind_, name_);
}

bool GlName::DeleteDiscarded() {
  if (Discarded().empty()) return false;
  for (const auto& [kind, name] : Discarded()) {
    switch (kind) {
      case Kind::Buffer: glDeleteBuffers(1, &name); break;
      case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
      case Kind::Texture: glDeleteTextures(1, &name); break;
      case Kind::Sampler: glDeleteSamplers(1, &name); break;
      case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
      case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
      case Kind::Program: glDeleteProgram(name); break;
    }
  }
  // Without this, the next call would delete the same numbers again, which GL may have given to
  // new objects by then.
  Discarded().clear();
  return true;
}

}  // namespace kv

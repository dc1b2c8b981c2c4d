// Pixels on the graphics card, which a shader can sample.
#pragma once

#include "engine/assets/texture.h"
#include "engine/graphics/gl/name.h"

namespace kv {

class TextureStorage {
 public:
  // The format is GL_RGBA or GL_RGB; without pixels the content is undefined. When the card cannot
  // hold that size, it logs so, once, and is unusable until it gets another size.
  void Store(int width, int height, GLenum format, const void* pixels);
  void MarkChanged() { hasMipmaps_ = false; }

  bool IsUsable() const { return usable_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  GLuint Name() const { return name_; }

  void Bind(int unit, FilterMode filter, WrapMode wrap);

 private:
  GlName name_{GlName::Kind::Texture};
  int width_ = 0;
  int height_ = 0;
  bool usable_ = false;
  bool hasMipmaps_ = false;  // they are made when a draw first needs them
};

}  // namespace kv

// A named rectangle of a texture. An atlas is a texture with several of them.
#pragma once

#include <string_view>

#include "engine/assets/texture.h"
#include "engine/base/rect.h"

namespace kv {

class Sprite : public Asset {
  KV_TYPE(Asset)

 public:
  Sprite() = default;  // the empty sprite, which draws as no sprite
  Sprite(Handle<Texture2D> texture, Rect rect, Vector4 border = {})
      : texture_(std::move(texture)), rect_(rect), border_(border) {}

  Texture2D* GetTexture() const { return texture_.Get(); }
  Rect GetRect() const { return rect_; }  // pixels, from the texture's lower left corner
  Vector4 Border() const {
    return border_;
  }  // pixels that do not stretch: left, bottom, right, top

 private:
  Handle<Texture2D> texture_;
  Rect rect_;
  Vector4 border_;
};

// What kvpack packs into an atlas, and the host looks for in one. No other spelling counts.
inline bool IsAtlasPath(std::string_view path) {
  return path.find("atlas") != path.npos || path.find("Atlas") != path.npos;
}

}  // namespace kv

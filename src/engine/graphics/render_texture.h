// A texture that can be drawn into.
#pragma once

#include "engine/assets/texture.h"

namespace kv {

// Its pixels live on the graphics card alone, from the first use on; they start as clear black.
class RenderTexture : public Texture {
  KV_TYPE(Texture)

 public:
  // Throws for a size that no texture can have. With 0 depth bits there is no depth buffer.
  RenderTexture(int width, int height, int depthBits = 24);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int DepthBits() const { return depthBits_; }

  // From a pool: a released texture of the same size is lent again, and one left unused for a
  // second of frames is let go of. A lent texture keeps the pixels of its last use.
  static Handle<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
  // Nothing for a texture that did not come from the pool, or that is already back.
  static void ReleaseTemporary(RenderTexture* texture);
  static int TemporaryCount();  // lent and kept

 private:
  int width_;
  int height_;
  int depthBits_;
};

}  // namespace kv

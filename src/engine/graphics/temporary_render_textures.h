// A pool of render textures for work within a frame, such as a camera's image step.
#pragma once

#include "engine/graphics/render_texture.h"

namespace kv {

// A texture handed back is handed out again for the same size and depth. One that has not been
// asked for again for a few frames is destroyed.
class TemporaryRenderTextures {
 public:
  // Throws for a size that no texture can have. Its pixels are whatever the last user left.
  static Handle<RenderTexture> Get(int width, int height, int depthBits = 0);
  // Does nothing for a texture that the pool did not hand out, or already has back.
  static void Release(const RenderTexture* texture);

  static std::size_t HeldCount();  // handed out or waiting, for tests
};

}  // namespace kv

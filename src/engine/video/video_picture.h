// Where a movie's picture lands in the texture that shows it, and the drawing of it there.
#pragma once

#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/assets/texture.h"
#include "engine/base/rect.h"
#include "engine/graphics/render_texture.h"

namespace kv {

// How a picture of another shape fills its target. The bars that it leaves are black.
enum class VideoAspectRatio {
  NoScaling,        // at its own size in pixels, in the middle
  FitVertically,    // as high as the target
  FitHorizontally,  // as wide as the target
  FitInside,        // as large as fits whole
  FitOutside,       // as small as covers the whole target
  Stretch,          // to the target's shape
};

// In the target's pixels, from its lower left corner.
Rect PlacePicture(Vector2 picture, Vector2 target, VideoAspectRatio mode);

// Draws pictures into render textures, each over a black ground.
class PictureDrawing {
 public:
  void Draw(const Texture& picture, const RenderTexture& target, VideoAspectRatio mode,
            float alpha);

 private:
  Handle<Mesh> mesh_;
  ShaderProperties properties_;
};

}  // namespace kv

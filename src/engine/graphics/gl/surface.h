// What can be drawn into: a render texture's copy on the graphics card, or the screen's buffer.
#pragma once

#include <memory>

#include "engine/graphics/gl/state.h"
#include "engine/graphics/gl/texture_storage.h"
#include "engine/graphics/render_texture.h"

namespace kv {

class Surface {
 public:
  // Made at the first need, and the screen's again when its size has changed. Null for a destroyed
  // texture, and for a size that the card cannot hold.
  static std::shared_ptr<Surface> Of(const RenderTexture& texture);
  static std::shared_ptr<Surface> OfScreen();

  Surface(int width, int height, GLenum format, int depthBits);

  PixelArea Area() const { return {0, 0, color_.Width(), color_.Height()}; }
  TextureStorage& Pixels() { return color_; }

  void BindForDrawing(PixelArea viewport);
  Image Read(PixelArea area) const;  // which lies within it; throws when it is empty
  void CopyToWindow() const;

 private:
  void AttachDepth(int bits);

  TextureStorage color_;
  GlName depth_;
  GlName framebuffer_{GlName::Kind::Framebuffer};
  bool usable_ = false;
};

}  // namespace kv

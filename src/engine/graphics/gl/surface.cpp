/*
 * Pairs a color texture with an optional depth buffer under one framebuffer, for render textures
 * and for the screen. The constructor allocates, attaches, checks and clears; Of and OfScreen hand
 * out a surface only if all of that worked. Drawing starts with BindForDrawing, Read fetches
 * pixels back, and CopyToWindow shows the result. Bindings are shared through GlState, so each of
 * these leaves another framebuffer or viewport behind for the next user.
 */
#include "engine/graphics/gl/surface.h"

#include "engine/base/log.h"
#include "engine/device/screen.h"

namespace kv {
namespace {

constexpr int kScreenDepthBits = 24;

struct RenderTextureCopy : Asset::DeviceCopy {
  explicit RenderTextureCopy(const RenderTexture& texture)
      : surface(std::make_shared<Surface>(texture.Width(), texture.Height(), GL_RGBA,
                                          texture.DepthBits())) {}
  std::shared_ptr<Surface> surface;
};

}  // namespace

std::shared_ptr<Surface> Surface::Of(const RenderTexture& texture) {
  if (!texture.IsAlive()) return nullptr;
  const auto& surface = texture.DeviceCopyAs<RenderTextureCopy>(texture).surface;
  return surface->usable_ ? surface : nullptr;
}

std::shared_ptr<Surface> Surface::OfScreen() {
  static std::shared_ptr<Surface> screen;
  // Store notes the size even when the card refuses it, so an unusable screen still matches here
  // and is not tried again until the size changes.
  if (!screen || screen->Area() != PixelArea{0, 0, Screen::Width(), Screen::Height()}) {
    // Without alpha: what is read from the screen is as opaque as it looks.
    screen = std::make_shared<Surface>(Screen::Width(), Screen::Height(), GL_RGB, kScreenDepthBits);
  }
  return screen->usable_ ? screen : nullptr;
}

Surface::Surface(int width, int height, GLenum format, int depthBits) {
  color_.Store(width, height, format, nullptr);
  if (!color_.IsUsable()) return;
  // Attachments go to the bound framebuffer, so this comes first; the full viewport lets the clear
  // below reach all pixels.
  BindForDrawing(Area());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Name(), 0);
  if (depthBits > 0) AttachDepth(depthBits);
  usable_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (usable_) {
    // New storage has undefined content.
    GlState::Clear(Color{}, true);
  } else {
    Log::Error("the graphics card cannot draw into {}x{} pixels", width, height);
  }
}

void Surface::AttachDepth(int bits) {
  depth_ = GlName(GlName::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  // 16 bits or fewer get 16, anything above gets 24, even a request for 32.
  glRenderbufferStorage(GL_RENDERBUFFER, bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                        color_.Width(), color_.Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void Surface::BindForDrawing(PixelArea viewport) {
  GlState::BindFramebuffer(framebuffer_);
  GlState::SetViewport(viewport);
  // Drawing changes level 0 alone, so the mipmaps must be made anew before the next trilinear use.
  color_.MarkChanged();
}

Image Surface::Read(PixelArea area) const {
  Image::CheckSize(area.width, area.height);
  Image image{area.width, area.height, {}};
  image.pixels.resize(image.height * image.RowBytes());
  // This binds for drawing as well as reading, so whoever goes on drawing elsewhere must bind that
  // target again.
  GlState::BindFramebuffer(framebuffer_);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  return image;
}

void Surface::CopyToWindow() const {
  const PixelArea all = Area();
  GlState::BindFramebuffer(0);
  GlState::SetViewport(all);
  // Set past GlState, whose one record covers both bindings. The last line puts the reading side
  // back to 0, so that the record is true again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, all.width, all.height, 0, 0, all.width, all.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace kv

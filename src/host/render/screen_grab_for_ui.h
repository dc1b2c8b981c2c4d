// Freezes what a camera shows of the world while a full-screen interface covers it.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/image_step.h"

namespace kv {

// While enabled, the camera draws the world once, keeps that image and from then on shows it in
// place of the world, which it no longer draws. Scripts name it "Kz.ScreenGrabForUI".
class ScreenGrabForUI : public ImageStep {
  KV_TYPE(ImageStep)

 public:
  void OnRenderImage(RenderTexture& source, const RenderTexture* destination) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void resetCullingMask();  // what was drawn at enable, together with what is drawn now
  void clearCullingMask();

  Handle<Camera> m_Camera;
  int cameraCullingMask = 0;
  Handle<RenderTexture> screenRT;  // from the pool of temporary textures, without depth
  bool bScreenCaptured = false;
};

}  // namespace kv

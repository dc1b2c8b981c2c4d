/*
 * Copies the first image drawn after enabling into a pooled texture, then shows that copy until
 * disabled.
 */
#include "host/render/screen_grab_for_ui.h"

#include "engine/base/describe.h"
#include "engine/graphics/temporary_render_textures.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type ScreenGrabForUI::kType = Describe<ScreenGrabForUI>("Kz.ScreenGrabForUI").Needs<Camera>();

void ScreenGrabForUI::OnEnable() {
  m_Camera = GetSceneObject().GetComponent<Camera>();
  if (!m_Camera) return;
  // Saved before the first capture sets the mask to 0.
  cameraCullingMask = m_Camera->cullingMask;
  screenRT = TemporaryRenderTextures::Get(m_Camera->PixelWidth(), m_Camera->PixelHeight());
}

// A kept image that someone destroyed leaves the camera's own.
void ScreenGrabForUI::OnRenderImage(RenderTexture& source, const RenderTexture* destination) {
  if (!bScreenCaptured && screenRT) {
    Gpu::Blit(source, screenRT.Get());
    // The mask is cleared only once the image is kept, or there would be no world in it.
    clearCullingMask();
    bScreenCaptured = true;
  }
  Gpu::Blit(screenRT ? *screenRT : source, destination);
}

void ScreenGrabForUI::OnDisable() {
  TemporaryRenderTextures::Release(screenRT.Get());
  screenRT = nullptr;
  resetCullingMask();
  bScreenCaptured = false;
}

void ScreenGrabForUI::resetCullingMask() {
  // Layers added meanwhile survive: a saved 0101 with a present 1000 gives 1101.
  if (m_Camera) m_Camera->cullingMask |= cameraCullingMask;
}

void ScreenGrabForUI::clearCullingMask() {
  if (m_Camera) m_Camera->cullingMask = 0;
}

}  // namespace kv

// A behaviour on a camera's object that works on the camera's image once it is drawn.
#pragma once

#include "engine/graphics/render_texture.h"
#include "engine/scene/behaviour.h"

namespace kv {

// While one is enabled, its camera draws into a temporary texture, the source, and the step fills
// the camera's own target, the destination, from it, as with Gpu::Blit. Of several on one object,
// each takes what the one before gave, in the order of the object's components.
class ImageStep : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // A null destination is the screen. The source goes back to the pool afterwards.
  virtual void OnRenderImage(RenderTexture& source, const RenderTexture* destination) = 0;
};

}  // namespace kv

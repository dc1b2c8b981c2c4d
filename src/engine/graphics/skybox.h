// The sky: what a camera that clears to it draws behind everything else.
#pragma once

#include "engine/assets/material.h"
#include "engine/scene/behaviour.h"

namespace kv {

class Camera;
struct View;

// On a camera, it gives that camera a sky of its own in place of RenderSettings::skybox.
class Skybox : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  Handle<Material> material;
};

// The camera's own sky while its Skybox is enabled, else the scene's; null when neither is set.
Material* SkyOf(const Camera& camera);

// Draws the sky around the view's position, at the far end of the depth range, so that everything
// drawn after it lies in front. It writes no depth.
void DrawSky(const Material& sky, const View& view);

}  // namespace kv

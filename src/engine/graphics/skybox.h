// The sky: what a camera that clears to it draws behind everything else.
#pragma once

#include "engine/assets/material.h"
#include "engine/scene/behaviour.h"

namespace kv {

class Camera;
class DrawList;
struct View;

// On a camera, it gives that camera a sky of its own in place of RenderSettings::skybox.
class Skybox : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  Handle<Material> material;
};

// The camera's own sky while its Skybox is enabled, else the scene's; null when neither is set.
Material* SkyOf(const Camera& camera);

// Lists the camera's sky, when it has one, around the view's position. Its shader's queue puts it
// before the scene, and it lies at the far end of the depth range, writing no depth.
void ListSky(const Camera& camera, const View& view, DrawList& list);

}  // namespace kv

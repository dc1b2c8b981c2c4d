// Keeps a sky object centred under the main camera: it follows the camera across, at its own
// height.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"

namespace kv {

class SkyBox : public Behaviour {
  KV_TYPE(Behaviour)

 private:
  void OnStart() override;
  void OnFrame() override;

  Handle<Camera> mainCamera;  // the main camera when it first runs
};

}  // namespace kv

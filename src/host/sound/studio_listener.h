// Hears the game for one listener of the sound runtime: from its own object, facing the way that
// the camera named "main_camera" faces.
#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"

namespace kv {

class StudioListener : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static constexpr std::string_view kCameraName = "main_camera";
  static constexpr std::string_view kPointName = "FmodStudioListener";

  int ListenerNumber = 0;

  void GetMainCamera();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void Place(const Transform& at) const;

  Handle<SceneObject> transformPoint;
  Handle<Camera> mainCamera;
  std::vector<Handle<Camera>> cameraList;
  float distanceFactor = 0;  // share of the way from the component towards the camera
};

}  // namespace kv

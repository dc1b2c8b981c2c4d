// Culls and draws the instance groups on its own object, spreading the culling over frames: one
// group in five each frame while the camera moves slowly, all after a quick move or turn, and none
// while it stands still.
#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "host/render/instance_group.h"

namespace kv {

// Switched on and off with its object, and its groups with it.
class InstanceGroupManager : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The reference pose stays as it was, so a camera far from the old one counts as a quick move.
  void UpdateCullingCamera(Camera* camera);
  // distance x percentage, held between min and max; halved on a device without instancing.
  void UpdateCullingDistance(float distance, float percentage, float min, float max);

  // For tests: the step between the groups tested in this frame; -1 when none are.
  int UpdateInterval() const { return updateInterval; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void PreCull(Camera& camera);
  void PreRender(Camera& camera);
  // The live groups that are tested in this frame, in order.
  template <class Visit>
  void ForEachTested(Visit visit);

  std::vector<Handle<InstanceGroup>> instanceGroups;
  int updateIndex = -1;
  int updateInterval = 5;
  Handle<Camera> mainCamera;
  Handle<Transform> mainCameraTransform;
  Vector3 preCameraPos;
  Vector3 preCameraForward;
  Vector3 curCameraPos;
  Vector3 curCameraForward;
  // The first test after enabling takes every group, so that scenery shows before the camera moves.
  bool firstPreCull = true;
  Callback<void(Camera&)> preCull_ = [this](Camera& camera) { PreCull(camera); };
  Callback<void(Camera&)> preRender_ = [this](Camera& camera) { PreRender(camera); };
};

}  // namespace kv

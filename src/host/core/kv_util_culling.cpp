// The script utility's calls that reach the culling managers of instanced scenery and grass.
#include "engine/graphics/camera.h"
#include "host/core/kv_util.h"
#include "host/render/grass_group_manager.h"
#include "host/render/instance_group_manager.h"

namespace kv {
namespace {

constexpr std::string_view kSceneRoot = "scene";

template <class Manager>
Manager* FindManager(const SceneObject& scene, Inactive inactive = Inactive::Skip) {
  return static_cast<Manager*>(scene.GetComponentInChildren(Manager::kType, inactive));
}

}  // namespace

void KvUtil::SetCurrentCamera(Camera* camera) {
  const SceneObject* scene = SceneObject::Find(kSceneRoot);
  if (!scene) return;
  if (!camera) camera = Camera::Main();
  if (auto* grass = FindManager<GrassGroupManager>(*scene)) grass->UpdateCullingCamera(camera);
  if (auto* instances = FindManager<InstanceGroupManager>(*scene)) {
    instances->UpdateCullingCamera(camera);
  }
}

void KvUtil::SetCurrentCamera(SceneObject& go) {
  SetCurrentCamera(static_cast<Camera*>(go.GetComponentInChildren(Camera::kType)));
}

// Switched off, a manager's object is inactive, so switching on looks among inactive ones too.
void KvUtil::SetInstacedGroupsActive(bool isActive) {
  const SceneObject* scene = SceneObject::Find(kSceneRoot);
  if (!scene) return;
  const Inactive inactive = isActive ? Inactive::Include : Inactive::Skip;
  // Both are found before either object changes, as switching one may switch the other.
  auto* grass = FindManager<GrassGroupManager>(*scene, inactive);
  auto* instances = FindManager<InstanceGroupManager>(*scene, inactive);
  if (grass) grass->GetSceneObject().SetActive(isActive);
  if (instances) instances->GetSceneObject().SetActive(isActive);
}

void KvUtil::SetInstacedGroupsCullingDistance(float distance, float percentage, float min,
                                              float max) {
  const SceneObject* scene = SceneObject::Find(kSceneRoot);
  if (!scene) return;
  if (auto* grass = FindManager<GrassGroupManager>(*scene)) grass->UpdateCullingDistance(distance);
  if (auto* instances = FindManager<InstanceGroupManager>(*scene)) {
    instances->UpdateCullingDistance(distance, percentage, min, max);
  }
}

}  // namespace kv

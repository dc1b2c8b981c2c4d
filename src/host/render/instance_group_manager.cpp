/*
 * Chooses before each cull of the main camera which groups to test, and collects their results
 * before the same camera renders. Both steps walk the groups by the shared updateIndex and
 * updateInterval, so these may change only in PreCull. Groups left out of a frame keep their
 * earlier result, and OnFrame draws them all the same. The choice rests on how far the camera has
 * moved or turned from a reference pose.
 */
#include "host/render/instance_group_manager.h"

#include "engine/base/describe.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

constexpr int kEveryGroup = 1;
constexpr int kOneInFive = 5;
constexpr int kNone = -1;
// Compared in double precision: dot products of the forward directions, and distances moved.
constexpr double kStillTurn = 0.999;
constexpr double kStillMove = 0.01;
// As cosines of unit vectors, this is a turn of about 10 degrees, and 0.999 is about 2.6 degrees.
constexpr double kQuickTurn = 0.985;
constexpr float kQuickMove = 5;

float Held(float value, float min, float max) {
  // The lower limit is tested first, so crossed limits are still defined: 5 held between 10 and 3
  // gives 10.
  if (value < min) return min;
  return value > max ? max : value;
}

}  // namespace

const Type InstanceGroupManager::kType = Describe<InstanceGroupManager>("InstanceGroupManager");

void InstanceGroupManager::OnEnable() {
  instanceGroups.clear();
  // The list is taken once, so a group added later joins at the next enabling.
  for (Component* group : GetSceneObject().GetComponents(InstanceGroup::kType)) {
    instanceGroups.emplace_back(static_cast<InstanceGroup*>(group));
  }
  mainCamera = Camera::Main();
  mainCameraTransform = mainCamera ? &mainCamera->GetTransform() : nullptr;
  if (const Transform* transform = mainCameraTransform.Get()) {
    preCameraPos = transform->Position();
    preCameraForward = transform->Forward();
  }
  // Converted to an unsigned index, -1 lies past the end of the list, so a render before the first
  // cull visits no group.
  updateIndex = -1;
  updateInterval = kOneInFive;
  firstPreCull = true;
  Camera::onPreCull += preCull_;
  Camera::onPreRender += preRender_;
}

void InstanceGroupManager::OnDisable() {
  Camera::onPreCull -= preCull_;
  Camera::onPreRender -= preRender_;
}

template <class Visit>
void InstanceGroupManager::ForEachTested(Visit visit) {
  // The step of -1 means that no group is tested and must not reach the loop.
  if (updateInterval == kNone) return;
  // With 12 groups, a start of 2 and a step of 5, this visits 2 and 7; five starts in turn cover
  // every group once.
  for (std::size_t i = updateIndex; i < instanceGroups.size(); i += updateInterval) {
    InstanceGroup* group = instanceGroups[i].Get();
    if (group && group->HasCullingGroup()) visit(*group);
  }
}

void InstanceGroupManager::PreCull(Camera& camera) {
  if (&camera != mainCamera.Get()) return;
  const Transform& transform = camera.GetTransform();
  curCameraForward = transform.Forward();
  curCameraPos = transform.Position();
  const double dot = glm::dot(glm::dvec3(preCameraForward), glm::dvec3(curCameraForward));
  const float moved = glm::length(curCameraPos - preCameraPos);

  const bool first = std::exchange(firstPreCull, false);
  if (!first && dot > kStillTurn && static_cast<double>(moved) < kStillMove) {
    // The reference pose stays, so that small movements add up until they count.
    if (updateInterval != kNone) {
      // Done only on entering the still state. It also switches off groups whose test has been on
      // since they were enabled.
      for (const Handle<InstanceGroup>& group : instanceGroups) {
        if (group && group->HasCullingGroup()) group->ResetCull(false);
      }
    }
    updateInterval = kNone;
    return;
  }
  if (first || dot < kQuickTurn || moved > kQuickMove) {
    updateInterval = kEveryGroup;
    // The next slow frame then starts at 1, followed by 2, 3, 4 and 0.
    updateIndex = 0;
  } else {
    updateInterval = kOneInFive;
    updateIndex = (updateIndex + 1) % kOneInFive;
  }
  // The reference moves only in frames that test groups, so the next comparison is with the pose
  // of the last test.
  preCameraPos = curCameraPos;
  preCameraForward = curCameraForward;
  ForEachTested([](InstanceGroup& group) { group.ResetCull(true); });
}

void InstanceGroupManager::PreRender(Camera& camera) {
  if (&camera != mainCamera.Get()) return;
  ForEachTested([](InstanceGroup& group) {
    // The result has to be read before the test is switched off, which empties the group.
    group.UpdateCullingGroup();
    group.ResetCull(false);
  });
}

void InstanceGroupManager::OnFrame() {
  for (const Handle<InstanceGroup>& group : instanceGroups) {
    if (InstanceGroup* alive = group.Get()) alive->Draw();
  }
}

void InstanceGroupManager::UpdateCullingCamera(Camera* camera) {
  for (const Handle<InstanceGroup>& group : instanceGroups) {
    if (group && group->HasCullingGroup()) group->UpdateCullingCamera(camera);
  }
  // From here on, PreCull and PreRender answer to this camera. With null no camera matches, and
  // the groups keep their last result.
  mainCamera = camera;
  mainCameraTransform = camera ? &camera->GetTransform() : nullptr;
}

void InstanceGroupManager::UpdateCullingDistance(float distance, float percentage, float min,
                                                 float max) {
  // A distance of 200 at 0.5, held between 50 and 80, gives 80. Without instancing it becomes 40:
  // the halving comes after the limits and may go below min.
  const float held = Held(distance * percentage, min, max);
  const float each = Graphics::SupportsInstancing() ? held : held * 0.5F;
  for (const Handle<InstanceGroup>& group : instanceGroups) {
    if (group && group->HasCullingGroup()) group->UpdateCullingDistance(each);
  }
}

}  // namespace kv

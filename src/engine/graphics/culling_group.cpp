/*
 * Tests spheres against a camera's frustum and sorts them into bands of distance. Groups join a
 * shared list when constructed and leave it when destroyed; TestFor walks that list and calls Test
 * on those that target the culling camera. The queries only read the stored states, so their
 * answers are as old as the last test.
 */
#include "engine/graphics/culling_group.h"

#include <algorithm>

namespace kv {
namespace {

OrderedList<CullingGroup> groups;
std::uint64_t spheresTested = 0;

}  // namespace

CullingGroup::CullingGroup() { groups.Append(*this, place_); }
CullingGroup::~CullingGroup() { groups.Remove(place_); }

void CullingGroup::SetBoundingSpheres(std::span<const BoundingSphere> spheres) {
  spheres_.assign(spheres.begin(), spheres.end());
  // One state for each sphere, reset here; Test and QueryIndices rely on this to index both lists
  // up to count_.
  states_.assign(spheres.size(), {});
  count_ = static_cast<int>(spheres.size());
}

void CullingGroup::SetBoundingSphereCount(int count) {
  // Spheres beyond the count keep their last state, which shows again when the count is raised.
  count_ = std::clamp(count, 0, static_cast<int>(spheres_.size()));
}

void CullingGroup::SetBoundingDistances(std::span<const float> distances) {
  distances_.assign(distances.begin(), distances.end());
}

void CullingGroup::SetDistanceReferencePoint(Transform* point) { referenceTransform_ = point; }

void CullingGroup::SetDistanceReferencePoint(Vector3 point) {
  // Otherwise the next test would overwrite the point with the transform's position.
  referenceTransform_ = nullptr;
  referencePoint_ = point;
}

bool CullingGroup::IsVisible(int index) const {
  return index >= 0 && index < std::ssize(states_) && states_[index].visible;
}

int CullingGroup::GetDistance(int index) const {
  return index >= 0 && index < std::ssize(states_) ? states_[index].band : 0;
}

int CullingGroup::QueryIndices(bool visible, int distanceIndex, std::span<int> result,
                               int firstIndex) const {
  int written = 0;
  for (int i = std::max(firstIndex, 0); i < count_ && written < std::ssize(result); ++i) {
    if (states_[i].visible == visible && states_[i].band == distanceIndex) result[written++] = i;
  }
  return written;
}

void CullingGroup::TestFor(const Camera& camera, const Frustum& frustum) {
  for (CullingGroup* group : groups.Items()) {
    if (group->count_ > 0 && group->targetCamera.Get() == &camera) group->Test(frustum);
  }
}

std::uint64_t CullingGroup::SpheresTested() { return spheresTested; }

void CullingGroup::Test(const Frustum& frustum) {
  if (const Transform* transform = referenceTransform_.Get()) {
    // Stored, so that after the transform is set to null, distances are still measured from its
    // last tested position.
    referencePoint_ = transform->Position();
  }
  for (int i = 0; i < count_; ++i) {
    const BoundingSphere& sphere = spheres_[i];
    const float distance = glm::distance(referencePoint_, sphere.position) - sphere.radius;
    states_[i] = {.visible = frustum.Intersects(sphere.position, sphere.radius),
                  .band = BandOf(distance)};
  }
  spheresTested += count_;
}

int CullingGroup::BandOf(float distance) const {
  // With distances 10 and 20, a distance of 9 gives band 0, exactly 10 gives band 1 and 25 gives
  // band 2. Without distances everything is in band 0.
  const auto beyond = std::ranges::upper_bound(distances_, distance);
  return static_cast<int>(beyond - distances_.begin());
}

}  // namespace kv

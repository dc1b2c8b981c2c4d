// Spheres that one camera tests while it culls, for those who keep their own lists of things to
// draw: which spheres it sees, and in which band of distance from a reference point each lies.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/frustum.h"
#include "engine/scene/ordered_list.h"
#include "engine/scene/transform.h"

namespace kv {

struct BoundingSphere {
  Vector3 position;
  float radius = 0;
};

// Exists from construction to destruction; only its target camera tests it, and only the first
// `BoundingSphereCount` spheres, so a group with a count of 0 costs nothing. A sphere keeps what
// its last test found; one never tested is out of view, in band 0.
class CullingGroup {
 public:
  CullingGroup();
  CullingGroup(const CullingGroup&) = delete;
  CullingGroup& operator=(const CullingGroup&) = delete;
  ~CullingGroup();

  Handle<Camera> targetCamera;  // none: no camera tests it

  // Copied in. The count becomes their number.
  void SetBoundingSpheres(std::span<const BoundingSphere> spheres);
  // Held to the number of spheres.
  void SetBoundingSphereCount(int count);
  int BoundingSphereCount() const { return count_; }

  // Rising distances. Band 0 is nearer than the first, band i lies from distance i - 1 up to
  // distance i, and the last band beyond them all. A sphere's distance is that of its nearest
  // point.
  void SetBoundingDistances(std::span<const float> distances);
  // Where distances are measured from: the transform's position when it is tested.
  void SetDistanceReferencePoint(Transform* point);
  void SetDistanceReferencePoint(Vector3 point);

  bool IsVisible(int index) const;   // false outside the spheres
  int GetDistance(int index) const;  // the band; 0 outside the spheres
  // The indices of the counted spheres, from firstIndex on, that are (or are not) in view and lie
  // in the band, in rising order and as many as fit; gives how many were written.
  int QueryIndices(bool visible, int distanceIndex, std::span<int> result,
                   int firstIndex = 0) const;

  // Tests this group now, as its camera does while culling with the frustum: for a group that
  // must know before its camera has culled once.
  void Test(const Frustum& frustum);
  // Tests the groups that target the camera, which is culling with the frustum.
  static void TestFor(const Camera& camera, const Frustum& frustum);
  static std::uint64_t SpheresTested();  // since the program started

 private:
  struct State {
    bool visible = false;
    int band = 0;
  };

  int BandOf(float distance) const;

  std::vector<BoundingSphere> spheres_;
  std::vector<State> states_;
  int count_ = 0;
  std::vector<float> distances_;
  Handle<Transform> referenceTransform_;
  Vector3 referencePoint_;
  ListPlace place_;
};

}  // namespace kv

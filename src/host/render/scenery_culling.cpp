/*
 * Builds a culling group from spheres and one distance, then aims it at a camera.
 */
#include "host/render/scenery_culling.h"

namespace kv {

std::unique_ptr<CullingGroup> MakeSceneryCulling(std::span<const BoundingSphere> spheres,
                                                 float distance, Camera* camera) {
  auto group = std::make_unique<CullingGroup>();
  group->SetBoundingSpheres(spheres);
  const float distances[] = {distance};
  group->SetBoundingDistances(distances);
  AimSceneryCulling(*group, camera);
  return group;
}

// Sets the distance origin and the testing camera together, so both follow one camera. Call it
// again to re-aim an existing group.
void AimSceneryCulling(CullingGroup& group, Camera* camera) {
  group.SetDistanceReferencePoint(camera ? &camera->GetTransform() : nullptr);
  group.targetCamera = camera;
}

}  // namespace kv

// The culling of instanced scenery: one group of bounding spheres with a single band of
// distances, both tested and measured by one camera.
#pragma once

#include <memory>
#include <span>

#include "engine/graphics/camera.h"
#include "engine/graphics/culling_group.h"

namespace kv {

// With no camera, no camera tests the group.
std::unique_ptr<CullingGroup> MakeSceneryCulling(std::span<const BoundingSphere> spheres,
                                                 float distance, Camera* camera);
void AimSceneryCulling(CullingGroup& group, Camera* camera);

}  // namespace kv

// Where a ray enters a solid. Worked out directly, since Bullet only approximates these.
#pragma once

#include <optional>

#include "engine/physics/collision/geometry.h"

namespace kv {

// Neither is hit by a ray that starts inside it.
std::optional<SurfaceHit> CastAtCube(const CastRay& ray);  // from -1 to 1 on each axis
std::optional<SurfaceHit> CastAtCapsule(const CastRay& unitRay, const ConvexPiece& capsule);

}  // namespace kv

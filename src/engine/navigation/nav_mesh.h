// Questions about the ground that the enabled surfaces have made walkable.
#pragma once

#include <optional>

#include "engine/navigation/nav_mesh_path.h"

namespace kv {

// A mask has one bit for each area.
class NavMesh {
 public:
  static constexpr int kAllAreas = ~0;
  static constexpr float kSnapDistance = 3;  // how far off the mesh a path's ends may be given

  // True for a complete or a partial path. It stays on the surface that is nearest to `from`.
  static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
  // The nearest walkable point.
  static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance, int areaMask);
};

}  // namespace kv

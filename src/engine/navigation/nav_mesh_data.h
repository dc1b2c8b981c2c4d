// The polygons of one built surface, and Detour's searches on them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh_path.h"

class dtNavMesh;
class dtNavMeshQuery;
struct dtNavMeshCreateParams;

namespace kv {

class NavMeshData {
 public:
  struct Place {
    std::uint32_t polygon = 0;
    Vector3 position;
  };

  explicit NavMeshData(dtNavMeshCreateParams& tile);
  ~NavMeshData();

  std::optional<Place> Nearest(Vector3 point, float maxDistance, int areaMask) const;
  void FindPath(const Place& start, const Place& goal, int areaMask, NavMeshPath& path) const;

 private:
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  int polygonCount_;
  Vector3 min_, max_;
};

}  // namespace kv

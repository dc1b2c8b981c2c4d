// The scripts' path query on the navigation mesh.
#pragma once

#include <memory>

#include "engine/navigation/nav_mesh_path.h"
#include "engine/scene/behaviour.h"

namespace kv {

class KvPathFind : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Hands out a new path, also when none was found. The mask has one bit for each area.
  static bool GetPath(Vector3 from, Vector3 to, int mask, std::shared_ptr<NavMeshPath>& path);
};

}  // namespace kv

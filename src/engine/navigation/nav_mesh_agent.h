// Walks its object to a destination, over the navigation mesh.
#pragma once

#include <vector>

#include "engine/navigation/nav_mesh_path.h"
#include "engine/scene/behaviour.h"

namespace kv {

// It neither turns its object nor avoids other agents.
class NavMeshAgent : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // From where it stands, through all areas.
  bool CalculatePath(Vector3 target, NavMeshPath& path) const;
  // Without a path it answers false, and walks on as before.
  bool SetDestination(Vector3 target);
  // Where its path ends; its own position when it is not on its way.
  Vector3 Destination() const;

  float speed = 3;  // units a second, over the ground plan

 private:
  void OnFrame() override;
  void Walk(float distance);

  std::vector<Vector3> cornersAhead_;  // the next one last
  Vector3 leftAt_;                     // to tell when someone else has moved the object
};

}  // namespace kv

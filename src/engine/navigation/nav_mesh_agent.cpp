/*
 * Keeps the corners still to be reached and moves the object along them by speed times the frame's
 * time. SetDestination fills the list and starts the frame ticks; OnFrame stops them once the list
 * is empty. Each walk notes where it left the object, and a different position in the next frame
 * makes the agent plan anew.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/base/describe.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/game_time.h"
#include "engine/scene/transform.h"

namespace kv {

const Type NavMeshAgent::kType =
    Describe<NavMeshAgent>("Engine.NavMeshAgent").Field<&NavMeshAgent::speed>("speed");

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
  return NavMesh::CalculatePath(GetTransform().Position(), target, NavMesh::kAllAreas, path);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  NavMeshPath path;
  if (!CalculatePath(target, path)) return false;
  cornersAhead_.assign(path.corners.rbegin(), path.corners.rend());
  leftAt_ = GetTransform().Position();
  SetTicking(Tick::Frame, true);
  return true;
}

Vector3 NavMeshAgent::Destination() const {
  return cornersAhead_.empty() ? GetTransform().Position() : cornersAhead_.front();
}

void NavMeshAgent::OnFrame() {
  const bool displaced = !cornersAhead_.empty() && GetTransform().Position() != leftAt_;
  // The new plan aims at the old path's end, which for a partial path is not the target first
  // asked for. If there is no path from here, the walk ends.
  if (displaced && !SetDestination(Destination())) cornersAhead_.clear();

  if (cornersAhead_.empty()) {
    SetTicking(Tick::Frame, false);
  } else if (const float distance = speed * Time::DeltaTime(); distance > 0) {
    Walk(distance);
  }
}

void NavMeshAgent::Walk(float distance) {
  Vector3 position = leftAt_;
  while (!cornersAhead_.empty()) {
    // Height is left out, so a climb costs no extra distance. With 1.5 to walk and legs of 1 and
    // 2, the first corner is passed and the remaining 0.5 covers a quarter of the second leg.
    const Vector3 leg = (cornersAhead_.back() - position) * Vector3(1, 0, 1);
    const float length = glm::length(leg);
    if (length > distance) {
      // Corners mark only the bends, so the ground between two may rise and fall.
      position += leg * (distance / length);
      const float reach = NavMesh::kSnapDistance + distance;
      position.y =
          NavMesh::SamplePosition(position, reach, NavMesh::kAllAreas).value_or(position).y;
      break;
    }
    distance -= length;
    position = cornersAhead_.back();
    cornersAhead_.pop_back();
  }
  GetTransform().SetPosition(position);
  // Read back because OnFrame compares exactly, and a rounding in the transform would look like a
  // move by someone else.
  leftAt_ = GetTransform().Position();
}

}  // namespace kv

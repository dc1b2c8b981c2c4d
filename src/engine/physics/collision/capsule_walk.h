// One move of a character's capsule among the solid colliders.
#pragma once

#include <optional>

#include "engine/physics/collision/collision_world.h"
#include "engine/physics/collision/separation.h"

namespace kv {

class CapsuleWalk {
 public:
  struct Gait {
    double slopeLimit = 0;  // in degrees
    double stepHeight = 0;
    double skin = 0;  // the gap that it keeps to everything
  };
  struct Progress {
    glm::dvec3 offset;  // from where it began
    int flags = 0;      // the character controller's
  };

  CapsuleWalk(const ConvexPiece& capsule, Gait gait, CollisionWorld::BodyTest isObstacle);

  Progress Go(glm::dvec3 motion);

 private:
  void GetClear();
  void Stride(glm::dvec3 motion);
  void MoveVertically(double height);
  void MoveLevel(glm::dvec3 motion);
  bool SlideLevel(glm::dvec3 motion);
  bool StepOver(glm::dvec3 motion);
  std::optional<Impact> Advance(glm::dvec3 motion);
  std::optional<Impact> SinkTo(double height);

  bool IsWalkable(glm::dvec3 normal) const { return normal.y >= walkableNormalY_; }
  bool IsFoothold(const Separation& contact) const;
  double GroundHeight() const;
  ConvexPiece Capsule() const { return start_.Moved(progress_.offset); }
  template <class Visitor>
  void ForEachObstacle(const AlignedBox& region, const Visitor& visit) const;

  ConvexPiece start_;
  double walkableNormalY_;
  double stepHeight_;
  double skin_;
  CollisionWorld::BodyTest isObstacle_;
  Progress progress_;
};

}  // namespace kv

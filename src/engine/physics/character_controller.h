// An upright capsule that scripts move through the world: it slides along walls and climbs steps.
#pragma once

#include "engine/physics/collider.h"

namespace kv {

class CharacterController : public Collider {
  KV_TYPE(Collider)

 public:
  // What a move ran into, as bits.
  static constexpr int kSides = 1;
  static constexpr int kAbove = 2;
  static constexpr int kBelow = 4;

  // Moves its object as far along the motion as the colliders allow.
  int Move(Vector3 motion);
  bool IsGrounded() const;  // the last move touched something below
};

}  // namespace kv

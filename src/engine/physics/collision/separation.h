// How two convex pieces stand to each other: apart, overlapping, or about to meet.
#pragma once

#include <optional>

#include "engine/physics/collision/geometry.h"

namespace kv {

struct Separation {
  double gap = 0;     // negative when they overlap
  glm::dvec3 normal;  // the way in which the mover gets clear
  glm::dvec3 point;   // on the obstacle
};

struct Impact : Separation {
  double distance = 0;  // that the mover has gone
};

bool Touch(const ConvexPiece& a, const ConvexPiece& b);

// A mover that is stuck through a triangle gets clear at its front.
Separation Separate(const ConvexPiece& mover, const ConvexPiece& obstacle);

// Where the gap first shrinks to `clearance`, as the mover goes at most `length` along a unit
// direction. One that is already as near is stopped only from coming nearer.
std::optional<Impact> Sweep(const ConvexPiece& mover, glm::dvec3 direction, double length,
                            const ConvexPiece& obstacle, double clearance);

}  // namespace kv

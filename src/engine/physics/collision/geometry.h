// The plain shapes that collision tests are worked out with, in double precision.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "engine/base/math.h"

namespace kv {

// Nothing collides further out than this, where a double no longer tells millimetres apart.
inline constexpr double kWorldLimit = 1e12;

// Empty until something is added.
struct AlignedBox {
  glm::dvec3 low{std::numeric_limits<double>::infinity()};
  glm::dvec3 high{-std::numeric_limits<double>::infinity()};

  void Add(glm::dvec3 point) { *this = {glm::min(low, point), glm::max(high, point)}; }
  AlignedBox Grown(double margin) const { return {low - margin, high + margin}; }
  glm::dvec3 Center() const { return (low + high) / 2.0; }
  glm::dvec3 Extents() const { return (high - low) / 2.0; }
  bool Meets(const AlignedBox& other) const {
    return all(lessThanEqual(low, other.high)) && all(lessThanEqual(other.low, high));
  }
  // No point of the box is further than this from the given one.
  double ReachFrom(glm::dvec3 point) const { return distance(point, Center()) + length(Extents()); }
};

struct CastRay {
  glm::dvec3 origin;
  glm::dvec3 direction;
  double length = 0;  // in multiples of the direction

  glm::dvec3 At(double distance) const { return origin + direction * distance; }
};

struct SurfaceHit {
  double distance = 0;
  glm::dvec3 normal;
};

// All that lies within `radius` of the hull of a few corners: two make a capsule or a sphere, three
// a triangle, eight a box.
struct ConvexPiece {
  static constexpr std::size_t kMaxCorners = 8;

  std::array<glm::dvec3, kMaxCorners> corners;
  std::size_t count = 0;
  double radius = 0;

  static ConvexPiece Capsule(glm::dvec3 start, glm::dvec3 end, double radius) {
    return {{start, end}, 2, radius};
  }

  std::span<const glm::dvec3> Corners() const { return {corners.data(), count}; }
  bool IsTriangle() const { return count == 3; }

  ConvexPiece Moved(glm::dvec3 by) const {
    ConvexPiece moved = *this;
    for (std::size_t i = 0; i < count; ++i) moved.corners[i] += by;
    return moved;
  }

  AlignedBox Box() const {
    AlignedBox box;
    for (const glm::dvec3& corner : Corners()) box.Add(corner);
    return box.Grown(radius);
  }

  // False also when one of its numbers is not one.
  bool IsInWorld() const {
    return std::ranges::all_of(Corners(), [this](glm::dvec3 corner) {
      return all(lessThan(abs(corner) + radius, glm::dvec3(kWorldLimit)));
    });
  }
};

}  // namespace kv

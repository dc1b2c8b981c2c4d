// The volume that a camera sees.
#pragma once

#include <array>

#include "engine/base/bounds.h"

namespace kv {

class Frustum {
 public:
  explicit Frustum(const Matrix4& worldToClip);

  // Errs only towards yes, for a box just off an edge. A box that is not a number is outside.
  bool Intersects(const Bounds& box) const;
  // The same for a sphere.
  bool Intersects(Vector3 center, float radius) const;

 private:
  std::array<Vector4, 6> planes_;  // facing inwards; the normals have any length
};

}  // namespace kv

/*
 * Fits boxes around points and around boxes moved by a matrix.
 */
#include "engine/base/bounds.h"

namespace kv {

Bounds Bounds::Around(std::span<const Vector3> points) {
  if (points.empty()) return {};
  Vector3 low = points.front();
  Vector3 high = low;
  for (const Vector3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {(low + high) / 2.0F, (high - low) / 2.0F};
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Vector3 reach;
  // Absolute values keep the reach positive: a quarter turn about z takes extents (1, 2, 3) to (2,
  // 1, 3).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
  return {Vector3(matrix * Vector4(center, 1)), reach};
}

}  // namespace kv

#include "engine/graphics/frustum.h"

#include <algorithm>

namespace kv {

// A point is inside when each of its clip coordinates lies from -w to w.
Frustum::Frustum(const Matrix4& worldToClip) {
  const Matrix4 rows = glm::transpose(worldToClip);
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
  return std::ranges::all_of(planes_, [&](const Vector4& plane) {
    const Vector3 normal(plane);
    const float reach = glm::dot(glm::abs(normal), box.extents);
    return glm::dot(normal, box.center) + plane.w + reach >= 0;
  });
}

bool Frustum::Intersects(Vector3 center, float radius) const {
  return std::ranges::all_of(planes_, [&](const Vector4& plane) {
    const Vector3 normal(plane);
    return glm::dot(normal, center) + plane.w + radius * glm::length(normal) >= 0;
  });
}

}  // namespace kv

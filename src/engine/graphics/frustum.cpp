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

}  // namespace kv

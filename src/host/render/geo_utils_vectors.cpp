// The vector primitives on whose rules the degenerate cases of every test depend.
#include <algorithm>
#include <cmath>

#include "host/render/geo_utils.h"

namespace kv {

float GeoUtils::VectorAngle(Vector3 a, Vector3 b) {
  const float cosine = std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.0F, 1.0F);
  return std::acos(cosine) * kRadToDeg;
}

}  // namespace kv

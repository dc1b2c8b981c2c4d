// The vector primitives on whose rules the degenerate cases of every operation depend.
#include <algorithm>
#include <cmath>

#include "host/render/geo_utils.h"

namespace kv {
namespace {

constexpr double kShortest = 0.00001;

glm::dvec3 Direction(Vector3 v) {
  const glm::dvec3 precise(v);
  const double length = glm::length(precise);
  return length > kShortest ? precise / length : glm::dvec3(0);
}

}  // namespace

// In double precision, where the cosine of a small angle still differs from 1.
float GeoUtils::VectorAngle(Vector3 a, Vector3 b) {
  const double cosine = std::clamp(glm::dot(Direction(a), Direction(b)), -1.0, 1.0);
  return static_cast<float>(std::acos(cosine)) * kRadToDeg;
}

}  // namespace kv

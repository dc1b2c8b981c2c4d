#include <cmath>

#include "host/render/geo_utils.h"

namespace kv {
namespace {

constexpr float kRightAngle = 90;

}  // namespace

void GeoUtils::ConvertDirectionToAngles(Vector3 direction, float& hAngle, float& vAngle) {
  const Vector3 flat(direction.x, 0, direction.z);
  hAngle = VectorAngle(flat, kForward) * Sign(direction.x);
  vAngle = VectorAngle(direction, flat) * Sign(direction.y);
}

Vector3 GeoUtils::ConvertAnglesToDirection(float hAngle, float vAngle) {
  // In single precision a quarter turn in radians lies just past the pole, where the tangent below
  // would point the wrong way.
  if (std::abs(vAngle) == kRightAngle) return kUp * Sign(vAngle);
  const float h = hAngle * kDegToRad;
  const float v = vAngle * kDegToRad;
  const Vector3 flat(std::sin(h), 0, std::cos(h));
  const Vector3 up(0, glm::length(flat) * std::tan(v), 0);
  return Normalized(flat + up);
}

}  // namespace kv

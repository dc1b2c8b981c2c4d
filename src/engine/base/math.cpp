#include "engine/base/math.h"

#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

// The work is done in doubles, where the square of a float neither overflows nor vanishes.

namespace kv {
namespace {

constexpr double kShortestDirection = 1e-5;
// Closer to a pole than this, a float quaternion cannot tell yaw from roll.
constexpr double kPoleTolerance = 1e-6;
// Just coarser than the noise of a float quaternion.
constexpr double kStepsPerDegree = 1e4;

template <int N>
glm::vec<N, double> Direction(glm::vec<N, double> v) {
  const double length = glm::length(v);
  return length > kShortestDirection ? v / length : glm::vec<N, double>(0);
}

bool IsZero(glm::dvec3 v) { return v == glm::dvec3(0); }

glm::dquat Turn(double degrees, glm::dvec3 unitAxis) {
  return glm::angleAxis(glm::radians(degrees), unitAxis);
}

// Rounds the noise away before wrapping, or a hair below 0 would come out as nearly 360.
float CleanDegrees(double radians) {
  constexpr double kFullTurn = 360 * kStepsPerDegree;
  const double steps = std::round(glm::degrees(radians) * kStepsPerDegree);
  return static_cast<float>(std::fmod(steps + 2 * kFullTurn, kFullTurn) / kStepsPerDegree);
}

}  // namespace

Vector2 Normalized(Vector2 v) { return Direction(glm::dvec2(v)); }

Vector3 Normalized(Vector3 v) { return Direction(glm::dvec3(v)); }

Vector4 Normalized(Vector4 v) { return Direction(glm::dvec4(v)); }

float Angle(Vector3 a, Vector3 b) {
  const glm::dvec3 from(a);
  const glm::dvec3 to(b);
  if (IsZero(from) || IsZero(to)) return 0;
  const double radians = std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
  return static_cast<float>(glm::degrees(radians));
}

float Angle(Quaternion a, Quaternion b) {
  const glm::dquat between = glm::conjugate(glm::dquat(a)) * glm::dquat(b);
  const double half = std::atan2(std::hypot(between.x, between.y, between.z), std::abs(between.w));
  return static_cast<float>(glm::degrees(2 * half));
}

Quaternion FromEuler(Vector3 angles) {
  return Quaternion(Turn(angles.y, kUp) * Turn(angles.x, kRight) * Turn(angles.z, kForward));
}

Vector3 ToEuler(Quaternion rotation) {
  // Multiplying out FromEuler gives two plane vectors, whose directions are half of yaw + roll and
  // half of yaw - roll, and whose lengths tell the pitch. Unlike an arcsine this stays exact near
  // the poles. At a pole one of them vanishes, and the whole turn is given as yaw.
  const glm::dquat q(rotation);
  const double sumLength = std::hypot(q.w - q.x, q.y + q.z);
  const double differenceLength = std::hypot(q.w + q.x, q.y - q.z);
  if (sumLength == 0 && differenceLength == 0) return {};

  double halfSum = std::atan2(q.y + q.z, q.w - q.x);
  double halfDifference = std::atan2(q.y - q.z, q.w + q.x);
  if (sumLength < kPoleTolerance * differenceLength) halfSum = halfDifference;
  if (differenceLength < kPoleTolerance * sumLength) halfDifference = halfSum;

  const double pitch = 2 * std::atan2(differenceLength, sumLength) - glm::half_pi<double>();
  return {CleanDegrees(pitch), CleanDegrees(halfSum + halfDifference),
          CleanDegrees(halfSum - halfDifference)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
  const glm::dvec3 direction = Direction(glm::dvec3(axis));
  return IsZero(direction) ? Quaternion() : Quaternion(Turn(angle, direction));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const glm::dvec3 z = Direction(glm::dvec3(forward));
  if (IsZero(z)) return {};
  glm::dvec3 x = Direction(glm::cross(Direction(glm::dvec3(up)), z));
  if (IsZero(x)) x = Direction(glm::dvec3(kRight) - z * z.x);
  if (IsZero(x)) x = glm::normalize(glm::cross(glm::dvec3(kUp), z));
  return Quaternion(glm::quat_cast(glm::dmat3(x, glm::cross(z, x), z)));
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(Quaternion q) { return IsFinite(Vector3(q.x, q.y, q.z)) && std::isfinite(q.w); }

}  // namespace kv

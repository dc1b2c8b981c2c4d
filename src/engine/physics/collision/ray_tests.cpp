/*
 * Solves for the first moment at which a ray enters a cube or a capsule. The cube is cut out by
 * three pairs of planes, and the capsule is treated as two spheres and the cylinder between them,
 * each handled by TimeToReach. Both answer with a distance in multiples of the ray's direction and
 * an outward normal.
 */
#include "engine/physics/collision/ray_tests.h"

#include <cmath>

namespace kv {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// When a point that starts at `offset` first comes within the radius of zero.
double TimeToReach(glm::dvec3 offset, glm::dvec3 velocity, double radius) {
  const double speedSquared = dot(velocity, velocity);
  // Happens when a ray runs exactly along a capsule's axis: it never nears the side, and only the
  // ends can be hit.
  if (speedSquared == 0) return kNever;
  // Measured from the nearest approach, which loses nothing when the start is far away.
  const double nearestTime = -dot(offset, velocity) / speedSquared;
  const glm::dvec3 nearest = offset + velocity * nearestTime;
  const double room = radius * radius - dot(nearest, nearest);
  if (room < 0) return kNever;
  // From -5 at speed 1 towards a radius of 1, the nearest approach is at 5 and the room is 1, so
  // the entry is at 4. A negative time means that the entry lies behind the start.
  const double time = nearestTime - std::sqrt(room / speedSquared);
  return time >= 0 ? time : kNever;
}

}  // namespace

// The ray is inside the cube once it has entered all three slabs and left none, so the latest
// entry and the earliest exit decide. From x = -3 along +x, it enters at 2 and would leave at 4.
std::optional<SurfaceHit> CastAtCube(const CastRay& ray) {
  SurfaceHit entry{-kNever, {}};
  double exit = ray.length;
  for (int axis = 0; axis < 3; ++axis) {
    const double from = ray.origin[axis];
    const double speed = ray.direction[axis];
    if (speed == 0) {
      if (std::abs(from) > 1) return std::nullopt;
      continue;
    }
    const double nearFace = speed > 0 ? -1 : 1;
    exit = std::min(exit, (-nearFace - from) / speed);
    if (const double distance = (nearFace - from) / speed; distance > entry.distance) {
      entry = {distance, {}};
      entry.normal[axis] = nearFace;
    }
  }
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

std::optional<SurfaceHit> CastAtCapsule(const CastRay& unitRay, const ConvexPiece& capsule) {
  const glm::dvec3 start = capsule.corners[0];
  const glm::dvec3 end = capsule.corners[1];
  const double span = distance(start, end);
  // With both ends in one place it is a sphere, and any unit axis will do.
  const glm::dvec3 axis = span > 0 ? (end - start) / span : glm::dvec3(kUp);
  const auto along = [&](glm::dvec3 point) { return dot(point - start, axis); };
  const auto fromCore = [&](glm::dvec3 point) {
    return point - start - axis * std::clamp(along(point), 0.0, span);
  };
  const auto across = [&](glm::dvec3 v) { return v - axis * dot(v, axis); };

  const glm::dvec3 origin = unitRay.origin;
  const glm::dvec3 direction = unitRay.direction;
  if (length(fromCore(origin)) < capsule.radius) return std::nullopt;

  double first = std::min(TimeToReach(origin - start, direction, capsule.radius),
                          TimeToReach(origin - end, direction, capsule.radius));
  const double side = TimeToReach(across(origin - start), across(direction), capsule.radius);
  // The cylinder has no ends of its own, so its hit counts only between the two centres; beyond
  // them the spheres decide.
  if (side < first && along(unitRay.At(side)) >= 0 && along(unitRay.At(side)) <= span) first = side;
  if (first > unitRay.length) return std::nullopt;

  const glm::dvec3 outward = fromCore(unitRay.At(first));
  // On a capsule without radius the hit may lie on the core itself, which gives no outward
  // direction.
  return SurfaceHit{first, length(outward) > 0 ? normalize(outward) : -direction};
}

}  // namespace kv

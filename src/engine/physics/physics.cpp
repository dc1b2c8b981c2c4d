/*
 * Answers the public ray and overlap queries by turning them into double precision and handing
 * them to CollisionWorld. Rays pass through MakeRay, which refuses unusable input and lengthens
 * them, and MakeHit takes the extra length off again. Solids and triggers are both searched, and
 * the layer mask is checked before a body's shape is tested.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collision/collision_world.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

// A ray is this much longer at each end, so that it hits a surface on which it starts or ends.
constexpr double kOverhang = 1e-5;

// Bit n of the mask stands for layer n: a mask of 8 lets through layer 3 and no other.
auto OnLayers(int mask) {
  return [mask](const CollisionBody& body) {
    return (static_cast<unsigned>(mask) >> body.collider.GetSceneObject().Layer() & 1U) != 0;
  };
}

std::optional<CastRay> MakeRay(glm::dvec3 origin, glm::dvec3 direction, double maxDistance) {
  const double size = length(direction);
  // The negated comparison refuses a distance that is not a number as well as a negative one.
  if (!IsFinite(Vector3(origin)) || !std::isfinite(size) || size == 0 || !(maxDistance >= 0)) {
    return std::nullopt;
  }
  direction /= size;
  // For a distance of 5 the ray starts 0.00001 behind the origin and is 5.00002 long.
  return CastRay{origin - direction * kOverhang, direction, maxDistance + 2 * kOverhang};
}

RaycastHit MakeHit(const CastRay& ray, const BodyHit& hit) {
  return {.collider = hit.collider,
          .point = ray.At(hit.distance),
          .normal = hit.normal,
          .distance = static_cast<float>(std::max(hit.distance - kOverhang, 0.0))};
}

std::optional<RaycastHit> NearestHit(const std::optional<CastRay>& ray, int mask) {
  const auto hit = ray ? CollisionWorld::Cast(Bodies::All, *ray, OnLayers(mask)) : std::nullopt;
  if (!hit) return std::nullopt;
  return MakeHit(*ray, *hit);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           int mask) {
  return NearestHit(MakeRay(origin, direction, maxDistance), mask);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, int mask) {
  // Subtracted in double precision, so that points far out keep their exact difference. Two equal
  // points give no direction, and so no hit.
  const glm::dvec3 line = glm::dvec3(to) - glm::dvec3(from);
  return NearestHit(MakeRay(from, line, length(line)), mask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int mask) {
  const auto ray = MakeRay(origin, direction, maxDistance);
  if (!ray) return {};
  std::vector<RaycastHit> hits;
  CollisionWorld::ForEachAlong(Bodies::All, *ray, [&](CollisionBody& body) {
    // Cast with the full ray, unlike in the nearest-hit search, so that one body does not hide
    // another. Each body adds at most one hit.
    if (const auto hit = OnLayers(mask)(body) ? body.shape.Cast(*ray) : std::nullopt) {
      hits.push_back(MakeHit(*ray, {*hit, &body.collider}));
    }
  });
  // The trees give no useful order. Hits at equal distance go by instance id, which keeps the
  // result the same from call to call.
  std::ranges::sort(hits, {}, [](const RaycastHit& hit) {
    return std::pair(hit.distance, hit.collider->InstanceId());
  });
  return hits;
}

bool Physics::CheckSphere(Vector3 center, float radius, int mask) {
  return CheckCapsule(center, center, radius, mask);
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int mask) {
  if (!IsFinite(start) || !IsFinite(end) || !(radius >= 0)) return false;
  // The cap turns an infinite radius into a finite one, so that the region and the shape tests
  // work with finite numbers.
  const auto capsule = ConvexPiece::Capsule(start, end, std::min<double>(radius, kWorldLimit));
  const auto touches = [&](const CollisionBody& body) {
    return OnLayers(mask)(body) && body.shape.Touches(capsule);
  };
  return CollisionWorld::AnyIn(Bodies::All, capsule.Box(), std::cref(touches));
}

}  // namespace kv

/*
 * Registers the physics queries and the hit they report. Small adapters stand between scripts and
 * Physics, filling in arguments that a script left out before they pass the call on.
 */
#include "bindings/engine/physics.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "script/class.h"

namespace kv {
namespace {

// Scripts may leave out the distance and the mask.
using Distance = std::optional<float>;
using Mask = std::optional<int>;

// The query is a template argument, so one body serves both Raycast and RaycastAll, and auto takes
// on the return type of whichever is called.
template <auto kCast>
auto CastRayWith(Vector3 origin, Vector3 direction, Distance maxDistance, Mask mask) {
  // Only an absent value is replaced: a call with distance 10 and no mask uses 10 and
  // kDefaultMask, while a mask given as 0 stays 0.
  return kCast(origin, direction, maxDistance.value_or(Physics::kUnlimited),
               mask.value_or(Physics::kDefaultMask));
}

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, Mask mask) {
  return Physics::Linecast(from, to, mask.value_or(Physics::kDefaultMask));
}

bool CheckSphere(Vector3 center, float radius, Mask mask) {
  return Physics::CheckSphere(center, radius, mask.value_or(Physics::kDefaultMask));
}

bool CheckCapsule(Vector3 start, Vector3 end, float radius, Mask mask) {
  return Physics::CheckCapsule(start, end, radius, mask.value_or(Physics::kDefaultMask));
}

// A hit without a collider gives a null transform; the test must come before the dereference.
Transform* TransformOf(const RaycastHit& hit) {
  return hit.collider ? &hit.collider->GetTransform() : nullptr;
}

}  // namespace

void Lua_Engine_Physics::reg(lua_State* l) {
  script::Class<Physics>(l, "Engine.Physics")
      .Static<&CastRayWith<&Physics::Raycast>>("Raycast")
      .Static<&CastRayWith<&Physics::RaycastAll>>("RaycastAll")
      .Static<&Linecast>("Linecast")
      .Static<&CheckSphere>("CheckSphere")
      .Static<&CheckCapsule>("CheckCapsule");
}

void Lua_Engine_RaycastHit::reg(lua_State* l) {
  script::Class<RaycastHit>(l, "Engine.RaycastHit")
      .Property<&RaycastHit::collider>("collider")
      .Property<&TransformOf>("transform")
      .Property<&RaycastHit::point>("point")
      .Property<&RaycastHit::normal>("normal")
      .Property<&RaycastHit::distance>("distance");
}

}  // namespace kv

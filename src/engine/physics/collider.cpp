#include "engine/physics/collider.h"

#include "engine/base/describe.h"
#include "engine/physics/collision/collision_world.h"
#include "engine/physics/collision/triggers.h"
#include "engine/scene/transform.h"

namespace kv {

const Type Collider::kType =
    Describe<Collider>("Engine.Collider").Field<&Collider::isTrigger_>("isTrigger");

Collider::Collider() : body_(std::make_unique<CollisionBody>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) { Reshape(isTrigger_, trigger); }

Bounds Collider::WorldBounds() const {
  const ColliderShape shape = WorldShape();
  if (shape.IsEmpty()) return {GetTransform().Position(), {}};
  return {shape.Box().Center(), shape.Box().Extents()};
}

void Collider::OnEnable() {
  WatchTriggers();
  Refresh();
}

void Collider::OnDisable() { CollisionWorld::Remove(*body_); }

void Collider::Refresh() {
  if (IsActiveAndEnabled()) CollisionWorld::Refresh(*body_);
}

}  // namespace kv

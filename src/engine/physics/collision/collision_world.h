// The enabled colliders, sorted by place. It catches up with their changes when it is next asked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/collision/collider_shape.h"
#include "engine/scene/ordered_list.h"

struct btDbvtNode;

namespace kv {

// What the world keeps of one collider.
struct CollisionBody {
  explicit CollisionBody(Collider& owner) : collider(owner) {}

  static CollisionBody& Of(Collider& collider) { return *collider.body_; }
  void TakeShape() { shape = collider.WorldShape(); }

  Collider& collider;
  ColliderShape shape;
  btDbvtNode* leaf = nullptr;  // null while the collider is disabled or its shape empty
  bool amongTriggers = false;  // which tree holds the leaf
  ListPlace stalePlace;
  ListPlace changedPlace;
  std::uint64_t changedInStep = 0;  // as the triggers count steps
};

struct BodyHit : SurfaceHit {
  Collider* collider = nullptr;
};

enum class Bodies { Solids, Triggers, All };

// The functions that it is given must not change the scene. Pass a lambda through std::cref, and a
// query allocates nothing.
class CollisionWorld {
 public:
  using BodyTest = std::function<bool(CollisionBody&)>;
  using BodyVisitor = std::function<void(CollisionBody&)>;

  // The body is new, or its shape or pose is.
  static void Refresh(CollisionBody& body);
  static void Remove(CollisionBody& body);

  // Whether one of the bodies in or near the region passes the test.
  static bool AnyIn(Bodies among, const AlignedBox& region, const BodyTest& test);
  static void ForEachAlong(Bodies among, const CastRay& unitRay, const BodyVisitor& visit);
  static std::optional<BodyHit> Cast(Bodies among, const CastRay& unitRay, const BodyTest& counts);

  // Visits those that were refreshed since the last call.
  static void TakeChanged(const BodyVisitor& visit);
};

}  // namespace kv

/*
 * Registers the stored fields of the three colliders and works out their shapes in the world. Each
 * WorldShape reads the transform and the fields anew and keeps nothing, so a result holds only
 * until one of them changes. Sphere and capsule both end as a capsule shape.
 */
#include "engine/physics/primitive_colliders.h"

#include "engine/base/describe.h"
#include "engine/physics/collision/collider_shape.h"
#include "engine/scene/transform.h"

namespace kv {

const Type BoxCollider::kType = Describe<BoxCollider>("Engine.BoxCollider")
                                    .Field<&BoxCollider::center_>("center")
                                    .Field<&BoxCollider::size_>("size");

const Type SphereCollider::kType = Describe<SphereCollider>("Engine.SphereCollider")
                                       .Field<&SphereCollider::center_>("center")
                                       .Field<&SphereCollider::radius_>("radius");

const Type CapsuleCollider::kType = Describe<CapsuleCollider>("Engine.CapsuleCollider")
                                        .Field<&CapsuleCollider::center_>("center")
                                        .Field<&CapsuleCollider::radius_>("radius")
                                        .Field<&CapsuleCollider::height_>("height");

ColliderShape BoxCollider::WorldShape() const {
  return ColliderShape::OfBox(GetTransform(), center_, size_);
}

ColliderShape SphereCollider::WorldShape() const {
  const glm::dvec3 scale = AxisLengths(GetTransform());
  const glm::dvec3 middle = GetTransform().TransformPoint(center_);
  // A negative radius counts as positive. With radius 0.5 and axis lengths 1, 3 and 2 the result
  // is 1.5.
  const double radius = std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
  // Both ends coincide, which makes the capsule a sphere.
  return ColliderShape::OfCapsule(ConvexPiece::Capsule(middle, middle, radius));
}

ColliderShape CapsuleCollider::WorldShape() const {
  const Transform& transform = GetTransform();
  return ColliderShape::OfCapsule(
      ScaledCapsule(transform, center_, radius_, height_, transform.Up()));
}

}  // namespace kv

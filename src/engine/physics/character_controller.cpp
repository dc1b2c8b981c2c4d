#include "engine/physics/character_controller.h"

#include "engine/base/describe.h"
#include "engine/physics/collision/capsule_walk.h"
#include "engine/scene/transform.h"

namespace kv {

const Type CharacterController::kType = Describe<CharacterController>("Engine.CharacterController")
                                            .Field<&CharacterController::center_>("center")
                                            .Field<&CharacterController::radius_>("radius")
                                            .Field<&CharacterController::height_>("height")
                                            .Field<&CharacterController::slopeLimit_>("slopeLimit")
                                            .Field<&CharacterController::stepOffset_>("stepOffset")
                                            .Field<&CharacterController::skinWidth_>("skinWidth");

int CharacterController::Move(Vector3 motion) {
  flags_ = 0;
  Transform& transform = GetTransform();
  const ConvexPiece capsule = ScaledCapsule(transform, center_, radius_, height_, kUp);
  if (!IsActiveAndEnabled() || !capsule.IsInWorld() || !capsule.Moved(motion).IsInWorld()) return 0;

  const auto isObstacle = [&](const CollisionBody& body) {
    return !body.collider.GetTransform().IsChildOf(transform);
  };
  const CapsuleWalk::Gait gait{.slopeLimit = slopeLimit_,
                               .stepHeight = stepOffset_ * AxisLengths(transform).y,
                               .skin = skinWidth_};
  const auto [offset, flags] = CapsuleWalk(capsule, gait, isObstacle).Go(motion);

  flags_ = flags;
  const Vector3 position = glm::dvec3(transform.Position()) + offset;
  // Under a parent, setting even the same position rounds it.
  if (position != transform.Position()) transform.SetPosition(position);
  return flags;
}

ColliderShape CharacterController::WorldShape() const {
  return ColliderShape::OfCapsule(ScaledCapsule(GetTransform(), center_, radius_, height_, kUp));
}

}  // namespace kv

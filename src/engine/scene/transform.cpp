/*
 * Stores a transform's local pose and works out its world pose on demand. Local setters write
 * through ChangePose, which tells the hierarchy that the pose is out of date; world getters go
 * through FreshPose, which rebuilds a stale pose from the parents' poses. World setters convert
 * their value into the parent's space and hand it to the local setters. The way from world to
 * local is undone one parent at a time.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/hierarchy.h"

namespace kv {
namespace {

// Answers whether all the values are finite, and logs when they are not.
template <class... Values>
bool Accept(const Transform& transform, std::string_view what, Values... values) {
  if ((IsFinite(values) && ...)) return true;
  Log::Error("the {} given to '{}' is not finite", what, transform.Name());
  return false;
}

// In double precision, where no finite quaternion overflows. Zero gives the identity.
Quaternion Unit(Quaternion rotation) { return Quaternion(glm::normalize(glm::dquat(rotation))); }

// An axis that is scaled to nothing cannot be undone, and stays flat.
Vector3 InverseScale(Vector3 scale) {
  // The reciprocal of 0 is infinite and becomes 0, so (2, 0, 4) gives (0.5, 0, 0.25).
  return glm::mix(1.0F / scale, Vector3(0), glm::isinf(1.0F / scale));
}

}  // namespace

const Type Transform::kType = Describe<Transform>("Engine.Transform");

// Gives a mutable pose even from a const transform, which lets the const getters refresh the
// cached world values.
ObjectPose& Transform::OwnPose() const { return GetSceneObject().pose_; }

const ObjectPose& Transform::FreshPose() const {
  ObjectPose& pose = OwnPose();
  // Returns without a look at the parents, so a change to an object must mark everything below it
  // as stale too.
  if (!pose.stale) return pose;
  pose.stale = false;
  pose.worldRotation = pose.localRotation;
  pose.worldScale = pose.localScale;
  // Scale comes first, then rotation, and the last column adds the position: a local point p ends
  // up at position + rotation * (scale * p).
  pose.localToWorld = glm::scale(glm::mat4_cast(pose.localRotation), pose.localScale);
  pose.localToWorld[3] = Vector4(pose.localPosition, 1);
  if (const Transform* parent = Parent()) {
    const ObjectPose& above = parent->FreshPose();
    pose.worldRotation = above.worldRotation * pose.worldRotation;
    // Multiplied axis by axis, whatever the rotation. Under a parent scaled (2, 1, 1), a child
    // turned a quarter about z reports (2, 1, 1), though the matrix stretches it along its own y.
    pose.worldScale *= above.worldScale;
    pose.localToWorld = above.localToWorld * pose.localToWorld;
  }
  return pose;
}

template <class Value>
void Transform::ChangePose(Value ObjectPose::*part, Value value) {
  ObjectPose& pose = OwnPose();
  // Compared before the value is overwritten. A stale pose has been reported already, so setting
  // position, rotation and scale in a row without reading a world value leads to one report at
  // most.
  const bool firstChange = !pose.stale && pose.*part != value;
  pose.*part = value;
  if (firstChange) Hierarchy::PoseChanged(GetSceneObject());
}

// Only sets the local values; the move that follows marks them as changed. A world pose so large
// that it overflows cannot be kept, and the local one stays.
void Transform::KeepWorldPoseUnder(const Transform* parent) {
  // These still come from the old parent, so this has to run before Hierarchy::Move.
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = LossyScale();
  if (parent) {
    position = parent->InverseTransformPoint(position);
    rotation = glm::conjugate(parent->Rotation()) * rotation;
    // Under a flat axis any scale gives the same, so the object keeps its own for later.
    const Vector3 inverse = InverseScale(parent->LossyScale());
    // A world scale of (6, 6, 6) under a parent scaled (2, 0, 3) becomes (3, 6, 2): divided where
    // that is possible, and left at 6 on the flat axis.
    scale = glm::mix(scale * inverse, scale, glm::equal(inverse, Vector3(0)));
  }
  if (!IsFinite(position) || !IsFinite(scale)) return;
  ObjectPose& pose = OwnPose();
  pose.localPosition = position;
  pose.localRotation = Unit(rotation);
  pose.localScale = scale;
  // Gets the new parent as an argument, because Parent() still answers with the old one.
  OnPlaced(parent);
}

Vector3 Transform::LocalPosition() const { return OwnPose().localPosition; }
Quaternion Transform::LocalRotation() const { return OwnPose().localRotation; }
Vector3 Transform::LocalEulerAngles() const { return ToEuler(LocalRotation()); }
Vector3 Transform::LocalScale() const { return OwnPose().localScale; }

void Transform::SetLocalPosition(Vector3 position) {
  if (!Accept(*this, "position", position)) return;
  ChangePose(&ObjectPose::localPosition, position);
  // Called even if the position is the same as before, and after it is stored, so an override can
  // read it.
  OnPlaced(Parent());
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // Kept at unit length, because glm::conjugate stands in for the inverse elsewhere, which holds
  // just for unit quaternions.
  if (Accept(*this, "rotation", rotation)) ChangePose(&ObjectPose::localRotation, Unit(rotation));
}

void Transform::SetLocalEulerAngles(Vector3 angles) {
  // Checked before the conversion, so a faulty angle is logged once and as what the caller gave.
  if (Accept(*this, "rotation", angles)) SetLocalRotation(FromEuler(angles));
}

void Transform::SetLocalScale(Vector3 scale) {
  if (Accept(*this, "scale", scale)) ChangePose(&ObjectPose::localScale, scale);
}

Vector3 Transform::Position() const { return Vector3(FreshPose().localToWorld[3]); }
Quaternion Transform::Rotation() const { return FreshPose().worldRotation; }
Vector3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
Vector3 Transform::LossyScale() const { return FreshPose().worldScale; }

void Transform::SetPosition(Vector3 position) {
  const SceneObject* parent = GetSceneObject().parent_;
  // Under an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes
  // the local (2, 0, 0).
  SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = Parent();
  // Takes the parent's rotation off from the left, the reverse of how FreshPose puts it on.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(Vector3 angles) {
  if (Accept(*this, "rotation", angles)) SetRotation(FromEuler(angles));
}

Vector3 Transform::Right() const { return TransformDirection(kRight); }
Vector3 Transform::Up() const { return TransformDirection(kUp); }
Vector3 Transform::Forward() const { return TransformDirection(kForward); }

void Transform::SetForward(Vector3 direction) {
  if (Accept(*this, "direction", direction)) SetRotation(LookRotation(direction));
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  if (!Accept(*this, "target", target, up)) return;
  const Vector3 direction = Normalized(target - Position());
  if (direction != Vector3(0)) SetRotation(LookRotation(direction, up));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  if (!Accept(*this, "turn", point, axis, Vector3(angle))) return;
  const Quaternion turn = AngleAxis(angle, axis);
  const Quaternion rotation = turn * Rotation();
  // Turns the offset from the point, then adds the point back. A half turn about y around (1, 0,
  // 0) takes (3, 0, 0) to (-1, 0, 0): the offset (2, 0, 0) becomes (-2, 0, 0).
  SetPosition(point + turn * (Position() - point));
  SetRotation(rotation);
}

const Matrix4& Transform::LocalToWorld() const { return FreshPose().localToWorld; }

// Undone level by level, since inverting the matrix fails on a scale of zero.
Matrix4 Transform::WorldToLocal() const {
  const ObjectPose& pose = FreshPose();
  // Takes off the position, then the rotation, then the scale, the reverse of the order in
  // FreshPose.
  const Matrix4 fromParent = glm::translate(glm::scale(Matrix4(), InverseScale(pose.localScale)) *
                                                glm::mat4_cast(glm::conjugate(pose.localRotation)),
                                            -pose.localPosition);
  const Transform* parent = Parent();
  return parent ? fromParent * parent->WorldToLocal() : fromParent;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(LocalToWorld() * Vector4(local, 1));
}

// Climbs to the root first and then undoes the levels on the way back down. With no parent, no
// rotation, position (1, 0, 0) and scale (2, 0, 1), the world point (5, 3, 2) gives (2, 0, 2); the
// flat axis yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const ObjectPose& pose = FreshPose();
  const Transform* parent = Parent();
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return (glm::conjugate(pose.localRotation) * (inParent - pose.localPosition)) *
         InverseScale(pose.localScale);
}

// Applies the rotation alone, so neither position nor scale changes the result and the length is
// kept.
Vector3 Transform::TransformDirection(Vector3 local) const { return Rotation() * local; }

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  return glm::conjugate(Rotation()) * world;
}

void Transform::DestroyImmediate() {
  if (!IsAlive()) return;
  throw Error(ErrorKind::InvalidOperation, "the transform of '{}' goes only with its object",
              Name());
}

}  // namespace kv

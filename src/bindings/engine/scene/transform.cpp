/*
 * Registers the transform: its place in the hierarchy, its pose in world and local space, and the
 * conversions between the two. Most entries bind Transform's members directly. Three adapters
 * supply shorter forms of SetParent and LookAt.
 */
#include "engine/scene/transform.h"

#include "bindings/engine/scene.h"
#include "script/class.h"

namespace kv {
namespace {

// Serves both as the one-argument form of SetParent and as the setter of parent, which receives
// just one value. The remaining argument is left to the default of Transform::SetParent.
void SetParentKeepingPose(Transform& self, Transform* parent) { self.SetParent(parent); }
void LookAtPoint(Transform& self, Vector3 target) { self.LookAt(target); }
// The target's position is read once, at the call, so the transform does not follow a target that
// moves later.
void LookAtTransform(Transform& self, Transform& target) { self.LookAt(target.Position()); }

}  // namespace

// LookAt takes a point, another transform, or the full arguments of Transform::LookAt. Assigning
// parent does the same as SetParent with one argument. Of the three axes only forward has a
// setter, and of the two scales only localScale, so a script sets size relative to the parent.
void Lua_Engine_Transform::reg(lua_State* l) {
  script::Class<Transform, Component>(l, "Engine.Transform")
      .Method<&LookAtPoint, &LookAtTransform, &Transform::LookAt>("LookAt")
      .Method<&Transform::RotateAround>("RotateAround")
      .Method<&Transform::TransformPoint>("TransformPoint")
      .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
      .Method<&Transform::TransformDirection>("TransformDirection")
      .Method<&Transform::InverseTransformDirection>("InverseTransformDirection")
      .Method<&SetParentKeepingPose, &Transform::SetParent>("SetParent")
      .Method<&Transform::IsChildOf>("IsChildOf")
      .Method<&Transform::GetChild>("GetChild")
      .Method<&Transform::Find>("Find")
      .Method<&Transform::SiblingIndex>("GetSiblingIndex")
      .Method<&Transform::SetSiblingIndex>("SetSiblingIndex")
      .Method<&Transform::SetAsFirstSibling>("SetAsFirstSibling")
      .Method<&Transform::SetAsLastSibling>("SetAsLastSibling")
      .Property<&Transform::Position, &Transform::SetPosition>("position")
      .Property<&Transform::Rotation, &Transform::SetRotation>("rotation")
      .Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles")
      .Property<&Transform::LossyScale>("lossyScale")
      .Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition")
      .Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation")
      .Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
      .Property<&Transform::LocalScale, &Transform::SetLocalScale>("localScale")
      .Property<&Transform::Right>("right")
      .Property<&Transform::Up>("up")
      .Property<&Transform::Forward, &Transform::SetForward>("forward")
      .Property<&Transform::Parent, &SetParentKeepingPose>("parent")
      .Property<&Transform::Root>("root")
      .Property<&Transform::ChildCount>("childCount");
}

}  // namespace kv

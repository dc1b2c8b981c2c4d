// A scene object's pose and its place in the hierarchy.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kv {

struct ObjectPose;

// Every setter refuses a non-finite value: it logs an error and changes nothing. World values are
// worked out when asked for and kept until something above moves.
class Transform : public Component {
  KV_TYPE(Component)

 public:
  Vector3 LocalPosition() const;
  Quaternion LocalRotation() const;
  Vector3 LocalEulerAngles() const;
  Vector3 LocalScale() const;
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 angles);
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 EulerAngles() const;
  Vector3 LossyScale() const;  // exact unless a rotated child sits under an uneven scale
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 angles);

  Vector3 Right() const;
  Vector3 Up() const;
  Vector3 Forward() const;
  void SetForward(Vector3 direction);
  void LookAt(Vector3 target, Vector3 up = kUp);  // no change when the target is its own position
  void RotateAround(Vector3 point, Vector3 axis, float angle);

  const Matrix4& LocalToWorld() const;
  Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;

  Transform* Parent() const;
  Transform& Root();
  // Throws when that would close a circle, or mix a template with the scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;  // also true of itself

  // Good until the hierarchy changes.
  std::span<Transform* const> Children() const;
  int ChildCount() const;
  Transform& GetChild(int index) const;  // throws outside the children
  // A descendant, active or not, by names joined with '/'; null when there is none.
  Transform* Find(std::string_view path);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void SetAsFirstSibling();
  void SetAsLastSibling();

  void DestroyImmediate() override;  // throws: a transform goes only with its object

 private:
  friend class Draft;
  friend class SceneObject;

  // For a kind of transform that works its position out from other values. The local position was
  // just given, for a place under `parent`.
  virtual void OnPlaced(const Transform* /*parent*/) {}
  // Its stored fields, and those of all above it, are set.
  virtual void OnBuilt() {}

  ObjectPose& OwnPose() const;
  const ObjectPose& FreshPose() const;
  template <class Value>
  void ChangePose(Value ObjectPose::*part, Value value);
  void KeepWorldPoseUnder(const Transform* parent);
};

}  // namespace kv

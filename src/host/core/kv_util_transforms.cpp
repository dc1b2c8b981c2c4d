/*
 * Reads and writes the poses of scene objects for scripts. Getters pass a vector from the
 * transform through Split into separate floats, and setters build the vector from them. The
 * functions ending in T or T1 take a transform directly, the others a scene object. World and
 * local values have separate functions, and the copying ones read and write the same kind on both
 * sides.
 */
#include "host/core/kv_util.h"

namespace kv {

void KvUtil::SetPosition(SceneObject& go, float x, float y, float z) {
  go.GetTransform().SetPosition({x, y, z});
}

// Copies the world position, so the two objects meet in one place even under different parents.
void KvUtil::SetPosition(SceneObject& go, SceneObject& from) {
  go.GetTransform().SetPosition(from.GetTransform().Position());
}

void KvUtil::SetPositionT(Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }

void KvUtil::GetPosition(SceneObject& go, float& x, float& y, float& z) {
  Split(go.GetTransform().Position(), x, y, z);
}

void KvUtil::GetPositionT(Transform& t, float& x, float& y, float& z) {
  Split(t.Position(), x, y, z);
}

void KvUtil::SetLocalPosition(SceneObject& go, float x, float y, float z) {
  go.GetTransform().SetLocalPosition({x, y, z});
}

// Copies the numbers relative to the parent, so under different parents the two objects can end up
// in different places.
void KvUtil::SetLocalPosition(SceneObject& go, SceneObject& from) {
  go.GetTransform().SetLocalPosition(from.GetTransform().LocalPosition());
}

void KvUtil::SetLocalPositionT(Transform& t, float x, float y, float z) {
  t.SetLocalPosition({x, y, z});
}

// The index must belong to an existing child, since GetChild yields a reference and nothing is
// checked here.
void KvUtil::SetChildLocalPosition(SceneObject& go, int idx, float x, float y, float z) {
  go.GetTransform().GetChild(idx).SetLocalPosition({x, y, z});
}

void KvUtil::GetLocalPosition(SceneObject& go, float& x, float& y, float& z) {
  Split(go.GetTransform().LocalPosition(), x, y, z);
}

void KvUtil::GetLocalPositionT(Transform& t, float& x, float& y, float& z) {
  Split(t.LocalPosition(), x, y, z);
}

void KvUtil::SetLocalScale(SceneObject& go, float x, float y, float z) {
  go.GetTransform().SetLocalScale({x, y, z});
}

void KvUtil::SetLocalScale(SceneObject& go, SceneObject& from) {
  go.GetTransform().SetLocalScale(from.GetTransform().LocalScale());
}

void KvUtil::SetLocalScale1(SceneObject& go, float s) { SetLocalScale(go, s, s, s); }

void KvUtil::SetLocalScaleT(Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }

void KvUtil::SetLocalScaleT1(Transform& t, float s) { SetLocalScaleT(t, s, s, s); }

void KvUtil::GetLocalScale(SceneObject& go, float& x, float& y, float& z) {
  Split(go.GetTransform().LocalScale(), x, y, z);
}

// This scale can only be read: the scale setters here all write the local one.
void KvUtil::GetLossyScale(SceneObject& go, float& x, float& y, float& z) {
  Split(go.GetTransform().LossyScale(), x, y, z);
}

void KvUtil::SetRotation(SceneObject& go, SceneObject& from) {
  go.GetTransform().SetRotation(from.GetTransform().Rotation());
}

// The three numbers are Euler angles in degrees, not parts of a quaternion.
void KvUtil::SetLocalRotation(SceneObject& go, float x, float y, float z) {
  go.GetTransform().SetLocalEulerAngles({x, y, z});
}

void KvUtil::SetLocalRotation(SceneObject& go, SceneObject& from) {
  go.GetTransform().SetLocalRotation(from.GetTransform().LocalRotation());
}

void KvUtil::SetLocalRotationIdentity(SceneObject& go) {
  // Relies on a default-made Quaternion meaning no rotation.
  go.GetTransform().SetLocalRotation(Quaternion());
}

void KvUtil::GetEulerAngles(SceneObject& go, float& x, float& y, float& z) {
  Split(go.GetTransform().EulerAngles(), x, y, z);
}

float KvUtil::GetEulerAnglesY(SceneObject& go) { return go.GetTransform().EulerAngles().y; }

float KvUtil::GetLocalEulerAnglesY(SceneObject& go) {
  return go.GetTransform().LocalEulerAngles().y;
}

void KvUtil::GetRight(SceneObject& go, float& x, float& y, float& z) {
  Split(go.GetTransform().Right(), x, y, z);
}

void KvUtil::GetForward(SceneObject& go, float& x, float& y, float& z) {
  Split(go.GetTransform().Forward(), x, y, z);
}

void KvUtil::SetForward(SceneObject& go, float x, float y, float z) {
  go.GetTransform().SetForward({x, y, z});
}

// Only a direction is handed over, so the source's roll about that direction is not copied.
void KvUtil::CopyForward(SceneObject& dst, SceneObject& src) {
  dst.GetTransform().SetForward(src.GetTransform().Forward());
}

// The target's position is read once; the object does not go on following it, so a moving target
// needs repeated calls.
void KvUtil::SetLookAt(SceneObject& go, SceneObject& target) {
  go.GetTransform().LookAt(target.GetTransform().Position());
}

// Works in world terms and leaves the scale and the parent of dst alone.
void KvUtil::CopyPosAndRot(SceneObject& dst, SceneObject& src) {
  SetPosition(dst, src);
  SetRotation(dst, src);
}

void KvUtil::CopyLocalPosAndLocalRot(SceneObject& dst, SceneObject& src) {
  CopyLocalPosRotT(dst.GetTransform(), src.GetTransform());
}

// Gives dest the same offset and turn from its own parent as src has from its parent; the scale is
// left alone.
void KvUtil::CopyLocalPosRotT(Transform& dest, Transform& src) {
  dest.SetLocalPosition(src.LocalPosition());
  dest.SetLocalRotation(src.LocalRotation());
}

// Resets relative to the parent, not to the scene: under a parent at (5, 0, 0) the object goes to
// (5, 0, 0).
void KvUtil::TransformReset(SceneObject& go) {
  SetLocalPosition(go, 0, 0, 0);
  SetLocalScale1(go, 1);
  SetLocalRotationIdentity(go);
}

}  // namespace kv

// Small functions with which scripts read and change scene objects in plain numbers, so that no
// vector has to be made. Numbers taken by reference are outputs.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/texture.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace kv {

class Camera;
class RawImage;
class Text;
class UIImage;

class KvUtil : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // Kept for the scripts; the host reads none of them.
  static inline bool bProjectorShadowOptimized = true;
  static inline bool bUIResolutionOptimized = true;
  static inline RaycastHit hitInfo;

  // Poses (kv_util_transforms.cpp).
  static void SetPosition(SceneObject& go, float x, float y, float z);
  static void SetPosition(SceneObject& go, SceneObject& from);
  static void SetPositionT(Transform& t, float x, float y, float z);
  static void GetPosition(SceneObject& go, float& x, float& y, float& z);
  static void GetPositionT(Transform& t, float& x, float& y, float& z);

  static void SetLocalPosition(SceneObject& go, float x, float y, float z);
  static void SetLocalPosition(SceneObject& go, SceneObject& from);
  static void SetLocalPositionT(Transform& t, float x, float y, float z);
  static void SetChildLocalPosition(SceneObject& go, int idx, float x, float y, float z);
  static void GetLocalPosition(SceneObject& go, float& x, float& y, float& z);
  static void GetLocalPositionT(Transform& t, float& x, float& y, float& z);

  static void SetLocalScale(SceneObject& go, float x, float y, float z);
  static void SetLocalScale(SceneObject& go, SceneObject& from);
  static void SetLocalScale1(SceneObject& go, float s);
  static void SetLocalScaleT(Transform& t, float x, float y, float z);
  static void SetLocalScaleT1(Transform& t, float s);
  static void GetLocalScale(SceneObject& go, float& x, float& y, float& z);
  static void GetLossyScale(SceneObject& go, float& x, float& y, float& z);

  static void SetRotation(SceneObject& go, SceneObject& from);
  static void SetLocalRotation(SceneObject& go, float x, float y, float z);
  static void SetLocalRotation(SceneObject& go, SceneObject& from);
  static void SetLocalRotationIdentity(SceneObject& go);
  static void GetEulerAngles(SceneObject& go, float& x, float& y, float& z);
  static float GetEulerAnglesY(SceneObject& go);
  static float GetLocalEulerAnglesY(SceneObject& go);

  static void GetRight(SceneObject& go, float& x, float& y, float& z);
  static void GetForward(SceneObject& go, float& x, float& y, float& z);
  static void SetForward(SceneObject& go, float x, float y, float z);
  static void CopyForward(SceneObject& dst, SceneObject& src);
  static void SetLookAt(SceneObject& go, SceneObject& target);

  static void CopyPosAndRot(SceneObject& dst, SceneObject& src);
  static void CopyLocalPosAndLocalRot(SceneObject& dst, SceneObject& src);
  static void CopyLocalPosRotT(Transform& dest, Transform& src);
  static void TransformReset(SceneObject& go);

  // Hierarchy and names (kv_util_hierarchy.cpp).
  static void SetParent(SceneObject& child, SceneObject& parent, bool worldPositionStays);
  static void SetName(SceneObject& go, std::string name);
  static void GetName(SceneObject& go, std::string& name);
  static void GetChildCount(SceneObject& go, int& count);
  static void GetChild(SceneObject& go, int idx, Transform*& child);
  static void TransformFind(SceneObject& go, std::string_view path, Transform*& obj);
  // Breadth-first, and the parent itself is the first candidate.
  static Transform* FindChildByName(Transform& parent, std::string_view childName);
  static SceneObject* FindGameObjectByNameAndTag(std::string_view name, std::string_view tag);
  static void SetAsLastSibling(SceneObject& go);
  static void SetAsFirstSibling(SceneObject& go);
  static void SetSiblingIndex(SceneObject& go, int idx);
  static void GetSiblingIndex(SceneObject& go, int& idx);

  // Rectangles (kv_util_ui.cpp). All but the first throw for an object that has none.
  static void IsRectTransform(SceneObject& go, bool& result);
  static void GetAnchoredPosition(SceneObject& go, float& x, float& y);
  static void SetAnchoredPosition(SceneObject& go, float x, float y);
  static void SetAnchoredPosition(SceneObject& go, SceneObject& from);
  static void GetPivot(SceneObject& go, float& x, float& y);
  static void SetPivot(SceneObject& go, float x, float y);
  static void SetPivot(SceneObject& go, SceneObject& from);
  static void GetAnchorMax(SceneObject& go, float& x, float& y);
  static void SetAnchorMax(SceneObject& go, float x, float y);
  static void SetAnchorMax(SceneObject& go, SceneObject& from);
  static void GetAnchorMin(SceneObject& go, float& x, float& y);
  static void SetAnchorMin(SceneObject& go, float x, float y);
  static void SetAnchorMin(SceneObject& go, SceneObject& from);
  static void GetSizeDelta(SceneObject& go, float& x, float& y);
  static void SetSizeDelta(SceneObject& go, float x, float y);
  static void SetSizeDelta(SceneObject& go, SceneObject& from);
  static void SetOffsetMin(SceneObject& go, float x, float y);
  static void SetOffsetMax(SceneObject& go, float x, float y);
  static void GetWidgetSizeAnchorDelta(SceneObject& go, float& sizeX, float& sizeY, float& anchorDX,
                                       float& anchorDY);
  static void SetScreenResolutionChanged();  // refits the backgrounds

  // Colours of graphics (kv_util_ui.cpp).
  static void GetUIImageColor(UIImage& image, float& r, float& g, float& b, float& a);
  static void SetUIImageColor(UIImage& image, float r, float g, float b, float a);
  static void GetUIRawImageColor(RawImage& image, float& r, float& g, float& b, float& a);
  static void SetUIRawImageColor(RawImage& image, float r, float g, float b, float a);
  static void GetUITextColor(Text& text, float& r, float& g, float& b, float& a);
  static void SetUITextColor(Text& text, float r, float g, float b, float a);

  // The culling managers of instanced scenery and grass, found on the active object "scene" and
  // below it (kv_util_culling.cpp). Without "scene" nothing happens, and a manager that is not
  // found is passed over.
  // Their culling camera; none means the main camera. An object gives its first camera.
  static void SetCurrentCamera(Camera* camera);
  static void SetCurrentCamera(SceneObject& go);
  // Switches the managers' objects; switching on also finds those that are switched off.
  static void SetInstacedGroupsActive(bool isActive);
  static void SetInstacedGroupsCullingDistance(float distance, float percentage, float min,
                                               float max);

  // Camera and movement geometry (kv_util_geometry.cpp).
  static void GetTeleportPosition(float rotationY, float distance, float x, float y, float z,
                                  float& posX, float& posY, float& posZ);
  // Turns by deltaX about the up axis, then pitches by deltaY unless that passes the limits.
  static void SetCameraMountRotateRound(SceneObject& mountObj, Vector3 target, float deltaX,
                                        float deltaY);
  // The yaw and the pitch that would turn the mount back to its original direction.
  static Vector2 CalOffsetAngle(SceneObject& mountObj, Vector3 oriForward, Vector3 oriRight);
  static bool JudgeSamePos3(Transform& t, float x, float y, float z);  // whatever the height
  static bool JudgeSamePos4(Transform& t, float x, float y, float z);

  // Components and scene services (kv_util_components.cpp).
  static void SetBehaviourEnabled(Behaviour& behaviour, bool flag);
  // On the object and its active descendants. Throws for a name that names no type, and at the
  // first component of it without an enabled switch, once those before it are switched.
  static void SetComponentsEnabled(SceneObject& go, std::string_view typeStr, bool flag);
  static void SetCapsuleColliderSize(CapsuleCollider& collider, float center, float height,
                                     float radius);
  // Of the first renderer on the object or its active descendants, whose material becomes its own
  // copy; empty when there is none.
  static std::string GetShaderName(SceneObject& go);
  // The image in the file at the path, PNG or JPEG, at its own size; or else a blank texture of the
  // size asked for.
  static Handle<Texture2D> GetTextureFromPath(const std::string& path, int width, int height);

 private:
  static void Split(Vector2 v, float& x, float& y);
  static void Split(Vector3 v, float& x, float& y, float& z);
  static void Split(Color color, float& r, float& g, float& b, float& a);
};

}  // namespace kv

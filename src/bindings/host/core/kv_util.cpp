#include "host/core/kv_util.h"

#include "bindings/host/core.h"
#include "engine/graphics/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "script/class.h"

namespace kv {
namespace {

constexpr auto kFromNumbers = script::Select<SceneObject&, float, float, float>;
constexpr auto kFromPair = script::Select<SceneObject&, float, float>;
constexpr auto kFromObject = script::Select<SceneObject&, SceneObject&>;

void RotateRoundInNumbers(SceneObject& mountObj, float x, float y, float z, float deltaX,
                          float deltaY) {
  KvUtil::SetCameraMountRotateRound(mountObj, {x, y, z}, deltaX, deltaY);
}

Vector2 OffsetAngleInNumbers(SceneObject& mountObj, float forwardX, float forwardY, float forwardZ,
                             float rightX, float rightY, float rightZ) {
  return KvUtil::CalOffsetAngle(mountObj, {forwardX, forwardY, forwardZ}, {rightX, rightY, rightZ});
}

void BindComponents(script::Class<KvUtil>& type) {
  type.Static<&KvUtil::SetBehaviourEnabled>("SetBehaviourEnabled")
      .Static<&KvUtil::SetComponentsEnabled>("SetComponentsEnabled")
      .Static<&KvUtil::SetCapsuleColliderSize>("SetCapsuleColliderSize")
      .Static<&KvUtil::GetShaderName>("GetShaderName")
      .Static<&KvUtil::GetTextureFromPath>("GetTextureFromPath");
}

void BindPoses(script::Class<KvUtil>& type) {
  type.Static<kFromNumbers(&KvUtil::SetPosition), kFromObject(&KvUtil::SetPosition)>("SetPosition")
      .Static<&KvUtil::SetPositionT>("SetPositionT")
      .Static<&KvUtil::GetPosition>("GetPosition")
      .Static<&KvUtil::GetPositionT>("GetPositionT")
      .Static<kFromNumbers(&KvUtil::SetLocalPosition), kFromObject(&KvUtil::SetLocalPosition)>(
          "SetLocalPosition")
      .Static<&KvUtil::SetLocalPositionT>("SetLocalPositionT")
      .Static<&KvUtil::SetChildLocalPosition>("SetChildLocalPosition")
      .Static<&KvUtil::GetLocalPosition>("GetLocalPosition")
      .Static<&KvUtil::GetLocalPositionT>("GetLocalPositionT")
      .Static<kFromNumbers(&KvUtil::SetLocalScale), kFromObject(&KvUtil::SetLocalScale)>(
          "SetLocalScale")
      .Static<&KvUtil::SetLocalScale1>("SetLocalScale1")
      .Static<&KvUtil::SetLocalScaleT>("SetLocalScaleT")
      .Static<&KvUtil::SetLocalScaleT1>("SetLocalScaleT1")
      .Static<&KvUtil::GetLocalScale>("GetLocalScale")
      .Static<&KvUtil::GetLossyScale>("GetLossyScale")
      .Static<&KvUtil::SetRotation>("SetRotation")
      .Static<kFromNumbers(&KvUtil::SetLocalRotation), kFromObject(&KvUtil::SetLocalRotation)>(
          "SetLocalRotation")
      .Static<&KvUtil::SetLocalRotationIdentity>("SetLocalRotationIdentity")
      .Static<&KvUtil::GetEulerAngles>("GetEulerAngles")
      .Static<&KvUtil::GetEulerAnglesY>("GetEulerAnglesY")
      .Static<&KvUtil::GetLocalEulerAnglesY>("GetLocalEulerAnglesY")
      .Static<&KvUtil::GetRight>("GetRight")
      .Static<&KvUtil::GetForward>("GetForward")
      .Static<&KvUtil::SetForward>("SetForward")
      .Static<&KvUtil::CopyForward>("CopyForward")
      .Static<&KvUtil::SetLookAt>("SetLookAt")
      .Static<&KvUtil::CopyPosAndRot>("CopyPosAndRot")
      .Static<&KvUtil::CopyLocalPosAndLocalRot>("CopyLocalPosAndLocalRot")
      .Static<&KvUtil::CopyLocalPosRotT>("CopyLocalPosRotT")
      .Static<&KvUtil::TransformReset>("TransformReset");
}

void BindHierarchy(script::Class<KvUtil>& type) {
  type.Static<&KvUtil::SetParent>("SetParent")
      .Static<&KvUtil::SetName>("SetName")
      .Static<&KvUtil::GetName>("GetName")
      .Static<&KvUtil::GetChildCount>("GetChildCount")
      .Static<&KvUtil::GetChild>("GetChild")
      .Static<&KvUtil::TransformFind>("TransformFind")
      .Static<&KvUtil::FindChildByName>("FindChildByName")
      .Static<&KvUtil::FindGameObjectByNameAndTag>("FindGameObjectByNameAndTag")
      .Static<&KvUtil::SetAsLastSibling>("SetAsLastSibling")
      .Static<&KvUtil::SetAsFirstSibling>("SetAsFirstSibling")
      .Static<&KvUtil::SetSiblingIndex>("SetSiblingIndex")
      .Static<&KvUtil::GetSiblingIndex>("GetSiblingIndex");
}

void BindRectangles(script::Class<KvUtil>& type) {
  type.Static<&KvUtil::IsRectTransform>("IsRectTransform")
      .Static<&KvUtil::GetAnchoredPosition>("GetAnchoredPosition")
      .Static<kFromPair(&KvUtil::SetAnchoredPosition), kFromObject(&KvUtil::SetAnchoredPosition)>(
          "SetAnchoredPosition")
      .Static<&KvUtil::GetPivot>("GetPivot")
      .Static<kFromPair(&KvUtil::SetPivot), kFromObject(&KvUtil::SetPivot)>("SetPivot")
      .Static<&KvUtil::GetAnchorMax>("GetAnchorMax")
      .Static<kFromPair(&KvUtil::SetAnchorMax), kFromObject(&KvUtil::SetAnchorMax)>("SetAnchorMax")
      .Static<&KvUtil::GetAnchorMin>("GetAnchorMin")
      .Static<kFromPair(&KvUtil::SetAnchorMin), kFromObject(&KvUtil::SetAnchorMin)>("SetAnchorMin")
      .Static<&KvUtil::GetSizeDelta>("GetSizeDelta")
      .Static<kFromPair(&KvUtil::SetSizeDelta), kFromObject(&KvUtil::SetSizeDelta)>("SetSizeDelta")
      .Static<&KvUtil::SetOffsetMin>("SetOffsetMin")
      .Static<&KvUtil::SetOffsetMax>("SetOffsetMax")
      .Static<&KvUtil::GetWidgetSizeAnchorDelta>("GetWidgetSizeAnchorDelta")
      .Static<&KvUtil::SetScreenResolutionChanged>("SetScreenResolutionChanged");
}

void BindColours(script::Class<KvUtil>& type) {
  type.Static<&KvUtil::GetUIImageColor>("GetUIImageColor")
      .Static<&KvUtil::SetUIImageColor>("SetUIImageColor")
      .Static<&KvUtil::GetUIRawImageColor>("GetUIRawImageColor")
      .Static<&KvUtil::SetUIRawImageColor>("SetUIRawImageColor")
      .Static<&KvUtil::GetUITextColor>("GetUITextColor")
      .Static<&KvUtil::SetUITextColor>("SetUITextColor");
}

void BindCulling(script::Class<KvUtil>& type) {
  // The camera form comes first, so that nil reaches it and means the main camera.
  type.Static<script::Select<Camera*>(&KvUtil::SetCurrentCamera),
              script::Select<SceneObject&>(&KvUtil::SetCurrentCamera)>("SetCurrentCamera")
      .Static<&KvUtil::SetInstacedGroupsActive>("SetInstacedGroupsActive")
      .Static<&KvUtil::SetInstacedGroupsCullingDistance>("SetInstacedGroupsCullingDistance");
}

void BindGeometry(script::Class<KvUtil>& type) {
  type.Static<&KvUtil::GetTeleportPosition>("GetTeleportPosition")
      .Static<&KvUtil::SetCameraMountRotateRound, &RotateRoundInNumbers>(
          "SetCameraMountRotateRound")
      .Static<&KvUtil::CalOffsetAngle, &OffsetAngleInNumbers>("CalOffsetAngle")
      .Static<&KvUtil::JudgeSamePos3>("JudgeSamePos3")
      .Static<&KvUtil::JudgeSamePos4>("JudgeSamePos4");
}

}  // namespace

void Lua_KvUtil::reg(lua_State* l) {
  script::Class<KvUtil> type(l, "KvUtil");
  BindComponents(type);
  BindPoses(type);
  BindHierarchy(type);
  BindRectangles(type);
  BindColours(type);
  BindCulling(type);
  BindGeometry(type);
  type.Constructor<&script::New<KvUtil>>()
      .StaticProperty<&KvUtil::bProjectorShadowOptimized>("bProjectorShadowOptimized")
      .StaticProperty<&KvUtil::bUIResolutionOptimized>("bUIResolutionOptimized")
      .StaticProperty<&KvUtil::hitInfo>("hitInfo");
}

}  // namespace kv

/*
 * Publishes the camera types to Lua: two components, CameraShaker and CaptureTool, and two classes
 * made up of static functions, CaptureCamera and KwCamera. Scripts drive the static pair through
 * the class name, with no object to create or hold. CaptureCamera and KwCamera share many function
 * names, such as DoUpdate, SetCamera and ReleaseCamera, but each entry points at its own class, so
 * a call on one is no call on the other.
 */
#include "bindings/host/world.h"
#include "bindings/own_object.h"
#include "host/world/camera_shaker.h"
#include "host/world/capture_camera.h"
#include "host/world/capture_tool.h"
#include "host/world/kw_camera.h"
#include "script/class.h"

namespace kv {
namespace {

using script::Select;

}  // namespace

void Lua_CameraShaker::reg(lua_State* l) {
  // The only class of the four with a constructor entry, and it goes through NewOnOwnObject
  // instead of script::New, which the plain non-component classes use. The remaining settings are
  // single-member properties, and Reset is the one method.
  script::Class<CameraShaker, Behaviour>(l, "CameraShaker")
      .Constructor<&NewOnOwnObject<CameraShaker>>()
      .Method<&CameraShaker::Reset>("Reset")
      .Property<&CameraShaker::Type>("Type")
      .Property<&CameraShaker::Duration>("Duration")
      .Property<&CameraShaker::Peak>("Peak")
      .Property<&CameraShaker::Curve>("Curve");
}

void Lua_CaptureCamera::reg(lua_State* l) {
  // No base and no constructor are given, and the whole list is static. SetFocusOnTarget has two
  // forms that differ in argument count: the target alone, or the target followed by five floats,
  // so one argument or six. Both take SceneObject by reference, and the Select types must say so,
  // since a pointer there would match no overload.
  script::Class<CaptureCamera>(l, "CaptureCamera")
      .Static<&CaptureCamera::DoUpdate>("DoUpdate")
      .Static<&CaptureCamera::SetCameraConfigData>("SetCameraConfigData")
      .Static<&CaptureCamera::SetResolutionFactor>("SetResolutionFactor")
      .Static<&CaptureCamera::SetCameraEnable>("SetCameraEnable")
      .Static<&CaptureCamera::GetCameraEnable>("GetCameraEnable")
      .Static<&CaptureCamera::SetCamera>("SetCamera")
      .Static<&CaptureCamera::ReleaseCamera>("ReleaseCamera")
      .Static<&CaptureCamera::SetTarget>("SetTarget")
      .Static<Select<SceneObject&>(&CaptureCamera::SetFocusOnTarget),
              Select<SceneObject&, float, float, float, float, float>(
                  &CaptureCamera::SetFocusOnTarget)>("SetFocusOnTarget")
      .Static<&CaptureCamera::AsyKwCamera>("AsyKwCamera")
      .Static<&CaptureCamera::Is3DMode>("Is3DMode")
      .Static<&CaptureCamera::SetCamera3D>("SetCamera3D")
      .Static<&CaptureCamera::RecordCurrentAngle>("RecordCurrentAngle")
      .Static<&CaptureCamera::RotateCamera>("RotateCamera")
      .Static<&CaptureCamera::ZoomCamera>("ZoomCamera")
      .Static<&CaptureCamera::ZoomDistance>("ZoomDistance")
      .Static<&CaptureCamera::SetCamera2D>("SetCamera2D")
      .Static<&CaptureCamera::MovePlane>("MovePlane")
      .Static<&CaptureCamera::UpdatePlaneMoveTransform>("UpdatePlaneMoveTransform")
      .Static<&CaptureCamera::MovePlaneZ>("MovePlaneZ")
      .Static<&CaptureCamera::UpdatePlaneMoveZTransform>("UpdatePlaneMoveZTransform")
      .Static<&CaptureCamera::CalculatePlanePosition>("CalculatePlanePosition")
      .Static<&CaptureCamera::CalculatePlaneTargetPosition>("CalculatePlaneTargetPosition")
      .Static<&CaptureCamera::GetCurrentCameraDistance>("GetCurrentCameraDistance")
      .Static<&CaptureCamera::GetCurrentCameraPosition>("GetCurrentCameraPosition")
      .Static<&CaptureCamera::GetCurrentCameraRotation>("GetCurrentCameraRotation")
      .Static<&CaptureCamera::GetCurrentCameraForward>("GetCurrentCameraForward")
      .Static<&CaptureCamera::GetCurrentCameraRight>("GetCurrentCameraRight")
      .Static<&CaptureCamera::Capture>("Capture")
      .Static<&CaptureCamera::GetTextureFromPath>("GetTextureFromPath")
      .Static<&CaptureCamera::HasTexture>("HasTexture")
      .Static<&CaptureCamera::UploadImage>("UploadImage")
      .Static<&CaptureCamera::UploadImageEx>("UploadImageEx")
      .Static<&CaptureCamera::DownloadImage>("DownloadImage");
}

void Lua_CaptureTool::reg(lua_State* l) {
  // Instance is a static property with no setter named, and it is how a script gets hold of a
  // CaptureTool, as no constructor is registered. StartCapture and UseGPUScaleTexture then work on
  // that object.
  script::Class<CaptureTool, Behaviour>(l, "CaptureTool")
      .Method<&CaptureTool::StartCapture>("StartCapture")
      .Property<&CaptureTool::UseGPUScaleTexture>("UseGPUScaleTexture")
      .StaticProperty<&CaptureTool::Instance>("Instance");
}

void Lua_KwCamera::reg(lua_State* l) {
  // SetTarget has three forms, with one, two or three arguments: the object, the object and a
  // bool, or the object, a float and a bool. Only the first takes a pointer and so can express no
  // target; the other two take a reference. SetFocusOnTarget takes a pointer in both its forms,
  // unlike the function of that name in CaptureCamera, so a Select line copied between the two
  // lists will not compile unchanged.
  script::Class<KwCamera>(l, "KwCamera")
      .Static<&KwCamera::DoUpdate>("DoUpdate")
      .Static<&KwCamera::SetCameraConfigData>("SetCameraConfigData")
      .Static<&KwCamera::SetByCdoT>("SetByCdoT")
      .Static<&KwCamera::SetByCdoR>("SetByCdoR")
      .Static<&KwCamera::SetResolutionFactor>("SetResolutionFactor")
      .Static<&KwCamera::SetCamera>("SetCamera")
      .Static<&KwCamera::ReleaseCamera>("ReleaseCamera")
      .Static<Select<SceneObject*>(&KwCamera::SetTarget),
              Select<SceneObject&, bool>(&KwCamera::SetTarget),
              Select<SceneObject&, float, bool>(&KwCamera::SetTarget)>("SetTarget")
      .Static<&KwCamera::SetRoleTarget>("SetRoleTarget")
      .Static<&KwCamera::SetRoleTargetAtDefault>("SetRoleTargetAtDefault")
      .Static<Select<SceneObject*>(&KwCamera::SetFocusOnTarget),
              Select<SceneObject*, float, float, float, float, float>(&KwCamera::SetFocusOnTarget)>(
          "SetFocusOnTarget")
      .Static<&KwCamera::SetCamera3D>("SetCamera3D")
      .Static<&KwCamera::SetCamera2D>("SetCamera2D")
      .Static<&KwCamera::DefaultStart>("DefaultStart")
      .Static<&KwCamera::SetCameraAtDefault>("SetCameraAtDefault")
      .Static<&KwCamera::ResetToDefault>("ResetToDefault")
      .Static<&KwCamera::SetCameraMode>("SetCameraMode")
      .Static<&KwCamera::SetAutoRunMode>("SetAutoRunMode")
      .Static<&KwCamera::CameraInput>("CameraInput")
      .Static<&KwCamera::RecordCurrentAngle>("RecordCurrentAngle")
      .Static<&KwCamera::RotateCamera>("RotateCamera")
      .Static<&KwCamera::ZoomCamera>("ZoomCamera")
      .Static<&KwCamera::OnRotateInput>("OnRotateInput")
      .Static<&KwCamera::OnZoomInput>("OnZoomInput")
      .Static<&KwCamera::GetMinDistance>("GetMinDistance")
      .Static<&KwCamera::GetMaxDistance>("GetMaxDistance")
      .Static<&KwCamera::GetEulerX>("GetEulerX")
      .Static<&KwCamera::GetEulerY>("GetEulerY")
      .Static<&KwCamera::GetCurrentCameraDistance>("GetCurrentCameraDistance")
      .Static<&KwCamera::GetCurrentCameraPosition>("GetCurrentCameraPosition")
      .Static<&KwCamera::GetCurrentCameraRotation>("GetCurrentCameraRotation")
      .Static<&KwCamera::GetCurrentCameraForward>("GetCurrentCameraForward")
      .Static<&KwCamera::GetCurrentCameraRight>("GetCurrentCameraRight");
}

}  // namespace kv

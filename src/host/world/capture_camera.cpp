// The photo-mode camera's set-up and its orbit.
#include "host/world/capture_camera.h"

#include <utility>

#include "engine/base/error.h"
#include "host/world/kw_camera.h"

namespace kv {

void CaptureCamera::DoUpdate(float /*deltaTime*/) {
  // The plane mode is left out because its calls move the rig themselves, and placing the orbit
  // here would undo them.
  if (isCaptureCameraEnable && canOperate && Is3DMode()) {
    UpdateCameraTransform(orbit_.eulerX, orbit_.eulerY);
  }
}

void CaptureCamera::UpdateCameraTransform(float angleX, float angleY) {
  if (orbit_.CanPlace()) orbit_.Place(angleX, angleY, fixVec3);
}

void CaptureCamera::SetCameraConfigData(float _defaultTargetHeight, float _maxDistance,
                                        float _minDistance, float _yMinLimit, float _yMaxLimit,
                                        float _xSpeedScale, float _ySpeedScale, float _zoomRate,
                                        float _movePlaneRate, float _plane2DCheckDistance,
                                        int _terrainMask,
                                        const ScriptFunction& /*_SetCameraDataFunc*/,
                                        ScriptFunction _SetDistanceSlider) {
  orbit_.Configure(_defaultTargetHeight, _maxDistance, _minDistance, _yMinLimit, _yMaxLimit,
                   _xSpeedScale, _ySpeedScale, _zoomRate, _terrainMask);
  movePlaneRate = _movePlaneRate;
  plane2DCheckDistance = _plane2DCheckDistance;
  // Replaces the earlier callback, even with an empty one, which is why ZoomCamera tests it before
  // the call.
  SetDistanceSlider = std::move(_SetDistanceSlider);
}

void CaptureCamera::SetCameraEnable(bool camera_enable, bool operate_enable) {
  isCaptureCameraEnable = camera_enable;
  canOperate = operate_enable;
}

void CaptureCamera::SetCamera(SceneObject* camera) {
  // A null camera keeps the earlier rig; ReleaseCamera is what clears it.
  if (camera) orbit_.parentTran = camera->GetTransform().Parent();
}

void CaptureCamera::ReleaseCamera() {
  orbit_.parentTran = nullptr;
  orbit_.targetTran = nullptr;
}

Transform& CaptureCamera::Rig() {
  if (orbit_.parentTran) return *orbit_.parentTran;
  throw Error(ErrorKind::NullReference,
              "CaptureCamera has no rig: give SetCamera an object with a parent");
}

void CaptureCamera::SetFocusOnTarget(SceneObject& target) {
  // The target has to be set first, as SetCameraOffset gives up without one. It stays set even if
  // there is no rig and the close-up is dropped.
  SetTarget(target);
  SetCameraOffset({});
}

void CaptureCamera::SetFocusOnTarget(SceneObject& target, float _distance, float _offsetAngleX,
                                     float _offsetAngleY, float _targetHeight, float _offsetPosX) {
  SetTarget(target);
  // The values follow the order of CloseUp's members. All five are floats, so swapping two would
  // still compile.
  SetCameraOffset({_distance, _offsetAngleX, _offsetAngleY, _targetHeight, _offsetPosX});
}

void CaptureCamera::SetCameraOffset(const CloseUp& closeUp) {
  if (!orbit_.CanPlace()) return;
  // Leaves the plane mode, but only once a rig and a target are known. The orbit's angles and
  // distance keep their values, so the next frame that places the orbit returns to them.
  SetCamera3D();
  orbit_.PlaceCloseUp(closeUp);
}

void CaptureCamera::AsyKwCamera() {
  orbit_.currentDistance = KwCamera::GetCurrentCameraDistance();
  orbit_.currentPosition = KwCamera::GetCurrentCameraPosition();
  orbit_.currentRotation = FromEuler(KwCamera::GetCurrentCameraRotation());
  orbit_.currentForward = KwCamera::GetCurrentCameraForward();
  orbit_.currentRight = KwCamera::GetCurrentCameraRight();
  // Without a target the call at the end does nothing, and this copied pose is the one that stays.
  // With a target, Place works the pose out again from the angles and the distance.
  Rig().SetRotation(orbit_.currentRotation);
  Rig().SetPosition(orbit_.currentPosition);

  // Set directly and not through ZoomTo, so it may lie outside this camera's own limits until the
  // next zoom clamps it.
  orbit_.desiredDistance = orbit_.currentDistance;
  orbit_.eulerX = KwCamera::GetEulerX();
  orbit_.eulerY = KwCamera::GetEulerY();
  UpdateCameraTransform(orbit_.eulerX, orbit_.eulerY);
}

void CaptureCamera::RotateCamera(Vector3 drag) {
  if (TakesInput()) orbit_.Rotate(drag);
}

void CaptureCamera::ZoomCamera(float zoomValue) {
  // A zoom within the dead zone ends here, and reaches neither the slider callback nor the follow
  // camera.
  if (!TakesInput() || !orbit_.Zoom(zoomValue)) return;
  if (SetDistanceSlider) SetDistanceSlider();
  const bool withinFollowRange = orbit_.desiredDistance >= KwCamera::GetMinDistance() &&
                                 orbit_.desiredDistance <= KwCamera::GetMaxDistance();
  // The follow camera is given the zoom value, not the new distance, so the two distances need not
  // agree.
  if (withinFollowRange) KwCamera::ZoomCamera(zoomValue);
}

void CaptureCamera::ZoomDistance(float distance) {
  // Needs no rig, unlike ZoomCamera, and does not call SetDistanceSlider, so a slider may set the
  // distance from here without being called back.
  if (canOperate) orbit_.ZoomTo(distance);
}

}  // namespace kv

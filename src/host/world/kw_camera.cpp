/*
 * Keeps one shared camera state: an orbit with its angles and distances, a mode, and handles to
 * the rig, the target and the role. Setters and gestures change that state, and DoUpdate turns it
 * into a placement in the two following modes, then reports the pose to the scripts. A gesture
 * restarts a countdown; when it runs out the scripts are told, and they may switch to the mode
 * that swings the yaw behind the role. A close-up is placed once and stays until the mode changes.
 * SetCamera and the configuration have to come before a view is started.
 */
#include "host/world/kw_camera.h"

#include <cmath>
#include <utility>

#include "engine/base/error.h"

namespace kv {
namespace {

using enum KwCamera::KwCameraMode;

constexpr float kBehindRoleWithin = 2;    // degrees of yaw
constexpr float kLevelRoleBelow = 0.01F;  // degrees of pitch
constexpr float kStartingClearance = 0.2F;

// Turns the shorter way round, since the remainder lies within half a turn either side of zero.
// From 350 to 10 with a step of 5 the way is +20, not -340, so the result is 355. Within a step it
// returns the goal itself, which prevents overshooting and also drops any full turns gathered on
// the way.
float MoveTowardsAngle(float from, float to, float step) {
  const float way = std::remainder(to - from, kFullTurn);
  if (std::abs(way) < step) return to;
  return way < 0 ? from - step : from + step;
}

}  // namespace

void KwCamera::DoUpdate(float deltaTime) {
  if (!orbit_.CanPlace()) return;
  if (cameraMode == e_Default) {
    CountDownToReturn(deltaTime);
    Follow();
  } else if (cameraMode == e_AutoRuning) {
    SwingBehindRole();
    Follow();
  }
}

// The scripts decide whether the camera returns: they answer with SetCameraMode.
void KwCamera::CountDownToReturn(float deltaTime) {
  // The timer stays at or below zero once it has run out, so the scripts are called once for each
  // wait. An interval of zero never calls them.
  if (returnTimer <= 0) return;
  returnTimer -= deltaTime;
  if (returnTimer <= 0 && SetLuaCameraModeFunc) SetLuaCameraModeFunc(e_AutoRuning);
}

void KwCamera::SwingBehindRole() {
  if (!roleTran) return;
  const float roleYaw = roleTran->EulerAngles().y;
  // This difference is not wrapped: at 359 against 1 it is 358, and the step below then finds the
  // short way of 2.
  if (std::abs(orbit_.eulerX - roleYaw) < kBehindRoleWithin) return;
  orbit_.eulerX = MoveTowardsAngle(orbit_.eulerX, roleYaw, resetXRotationSpeed);
}

void KwCamera::Follow() {
  // Checked again although DoUpdate has done so, because the script call in CountDownToReturn may
  // have changed the state, and SetCameraAtDefault comes here without a check.
  if (!orbit_.CanPlace()) return;
  orbit_.Place(orbit_.eulerX, orbit_.eulerY);
  if (!SetLuaCameraDataFunc) return;
  // Without a role the scripts get a difference of 0.
  const float yawDifference = roleTran ? std::abs(orbit_.eulerX - roleTran->EulerAngles().y) : 0;
  SetLuaCameraDataFunc(orbit_.currentForward, orbit_.currentRight, yawDifference);
}

void KwCamera::SetCameraConfigData(float _defaultX, float _defaultY2D, float _defaultY3D,
                                   float _defaultDistance2D, float _defaultDistance3D,
                                   float _defaultTargetHeight, float _maxDistance,
                                   float _minDistance, float _resetXRotationSpeed,
                                   float _resetYRotationSpeed, float _yMinLimit, float _yMaxLimit,
                                   float _returnInterval, float _xSpeedScale, float _ySpeedScale,
                                   float _zoomRate, float /*_zoomDampening*/, int _terrainMask,
                                   ScriptFunction _SetCameraModeFunc,
                                   ScriptFunction _SetCameraDataFunc) {
  defaultX = _defaultX;
  defaultY2D = _defaultY2D;
  defaultY3D = _defaultY3D;
  defaultDistance2D = _defaultDistance2D;
  defaultDistance3D = _defaultDistance3D;
  orbit_.Configure(_defaultTargetHeight, _maxDistance, _minDistance, _yMinLimit, _yMaxLimit,
                   _xSpeedScale, _ySpeedScale, _zoomRate, _terrainMask);
  SetByCdoR(_returnInterval, _resetXRotationSpeed, _resetYRotationSpeed);
  SetLuaCameraModeFunc = std::move(_SetCameraModeFunc);
  SetLuaCameraDataFunc = std::move(_SetCameraDataFunc);
}

void KwCamera::SetByCdoT(float _defaultY, float _defaultDistance, float _maxDistance,
                         float _minDistance, float _targetHeight, float _yMinLimit,
                         float _yMaxLimit) {
  if (!orbit_.parentTran) return;
  // Both calls return references to the defaults of the view in use, 2D or 3D, so the other view
  // keeps its own. They must be written before StartView, which reads them back.
  DefaultPitch() = _defaultY;
  DefaultDistance() = _defaultDistance;
  orbit_.maxDistance = _maxDistance;
  orbit_.minDistance = _minDistance;
  orbit_.targetHeight = _targetHeight;
  orbit_.yMinLimit = _yMinLimit;
  orbit_.yMaxLimit = _yMaxLimit;
  StartView(orbit_.is3DViewMode);
}

void KwCamera::SetByCdoR(float _returnInterval, float _resetXRotationSpeed,
                         float /*_resetYRotationSpeed*/) {
  returnInterval = _returnInterval;
  resetXRotationSpeed = _resetXRotationSpeed;
}

void KwCamera::SetCamera(Component& camera) {
  cameraTran = camera.GetTransform();
  // Placement acts on the parent, so a camera object without one leaves no rig, and gestures are
  // then ignored.
  orbit_.parentTran = cameraTran->Parent();
}

void KwCamera::ReleaseCamera() {
  // The mode and cameraTran are kept. Gestures stop because TakesInput needs the rig.
  orbit_.parentTran = nullptr;
  orbit_.targetTran = nullptr;
  roleTran = nullptr;
}

void KwCamera::SetTarget(SceneObject* target) {
  orbit_.targetTran = target ? &target->GetTransform() : nullptr;
}

void KwCamera::SetTarget(SceneObject& target, bool isRole) {
  SetTarget(&target);
  // A target that is not the role leaves roleTran alone, so the yaw is still compared with the
  // role while the camera looks at something else.
  if (isRole) roleTran = orbit_.targetTran;
}

void KwCamera::SetTarget(SceneObject& target, float height, bool isRole) {
  SetTarget(target, isRole);
  orbit_.targetHeight = height;
}

void KwCamera::SetRoleTarget(SceneObject& role) {
  SetTarget(role, true);
  cameraMode = e_Default;
}

void KwCamera::SetRoleTargetAtDefault(SceneObject& role, float height) {
  // The height must be stored first, as the next call places the camera at once.
  SetTarget(role, height, true);
  SetCameraAtDefault();
}

void KwCamera::SetFocusOnTarget(SceneObject* target) {
  SetTarget(target);
  SetCameraOffset({});
}

void KwCamera::SetFocusOnTarget(SceneObject* target, float _distance, float _offsetAngleX,
                                float _offsetAngleY, float _targetHeight, float _offsetPosX) {
  SetTarget(target);
  SetCameraOffset({_distance, _offsetAngleX, _offsetAngleY, _targetHeight, _offsetPosX});
}

void KwCamera::SetCameraOffset(const CloseUp& closeUp) {
  // When no placement is possible the mode stays as it was, so the camera is not parked without a
  // pose.
  if (!orbit_.CanPlace()) return;
  cameraMode = e_ForwardToTarget;
  orbit_.PlaceCloseUp(closeUp);
}

void KwCamera::StartView(bool is3D) {
  orbit_.is3DViewMode = is3D;
  DefaultStart();
  SetCameraAtDefault();
}

void KwCamera::DefaultStart() {
  // This yaw lasts only when there is no role; otherwise SetCameraAtDefault, called next by
  // StartView, replaces it with the role's.
  orbit_.eulerX = defaultX;
  ResetToDefault();
  if (!cameraTran) {
    throw Error(ErrorKind::NullReference, "KwCamera has no camera: call SetCamera first");
  }
  cameraMode = e_Default;
}

void KwCamera::SetCameraAtDefault() {
  if (!roleTran) return;
  const Vector3 role = roleTran->EulerAngles();
  orbit_.eulerX = role.y;
  // A role that is level or has a negative pitch gets the view's default pitch, while one pitched
  // at 15 degrees gives the camera 15.
  orbit_.eulerY = role.x < kLevelRoleBelow ? DefaultPitch() : role.x;
  Follow();
}

void KwCamera::ResetToDefault() {
  orbit_.eulerY = DefaultPitch();
  orbit_.currentDistance = orbit_.desiredDistance = DefaultDistance();
  // A default distance of 8 starts with a corrected distance of 7.8.
  orbit_.correctDistance = orbit_.currentDistance - kStartingClearance;
}

void KwCamera::SetCameraMode(int index) {
  const KwCameraMode mode{index};
  // An index that names no mode, such as 0 or 7, falls back to e_Default.
  cameraMode = mode == e_AutoRuning || mode == e_ForwardToTarget ? mode : e_Default;
}

void KwCamera::SetAutoRunMode() {
  // The mode is the waiting one, not e_AutoRuning: a gesture thus breaks off a swing in progress
  // and puts the next one off by a full interval.
  cameraMode = e_Default;
  returnTimer = returnInterval;
}

bool KwCamera::TakesInput() { return orbit_.parentTran && cameraMode != e_ForwardToTarget; }

void KwCamera::CameraInput() {
  if (TakesInput()) SetAutoRunMode();
}

void KwCamera::RotateCamera(Vector3 drag) {
  if (!TakesInput()) return;
  SetAutoRunMode();
  orbit_.Rotate(drag);
}

void KwCamera::ZoomCamera(float zoomValue) {
  if (!TakesInput()) return;
  SetAutoRunMode();
  orbit_.Zoom(zoomValue);
}

}  // namespace kv

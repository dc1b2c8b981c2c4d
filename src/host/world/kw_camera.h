// The third-person camera that follows the player's character, the role.
#pragma once

#include "engine/scene/scene_object.h"
#include "host/world/camera_orbit.h"
#include "script/script_function.h"

namespace kv {

// It moves the rig, the parent of the camera object. Every number comes from the scripts.
class KwCamera {
 public:
  enum class KwCameraMode {
    e_Default = 1,          // follows, and counts down to the automatic return
    e_ForwardToTarget = 2,  // parked in a close-up, and deaf to gestures
    e_AutoRuning = 3,       // follows, and swings back behind the role
  };

  static void DoUpdate(float deltaTime);

  // Changes no mode, angle or distance: follow it with SetCamera3D, SetCamera2D or DefaultStart.
  static void SetCameraConfigData(float _defaultX, float _defaultY2D, float _defaultY3D,
                                  float _defaultDistance2D, float _defaultDistance3D,
                                  float _defaultTargetHeight, float _maxDistance,
                                  float _minDistance, float _resetXRotationSpeed,
                                  float _resetYRotationSpeed, float _yMinLimit, float _yMaxLimit,
                                  float _returnInterval, float _xSpeedScale, float _ySpeedScale,
                                  float _zoomRate, float _zoomDampening, int _terrainMask,
                                  ScriptFunction _SetCameraModeFunc,
                                  ScriptFunction _SetCameraDataFunc);
  // Reframes the current view and starts it afresh; nothing without a rig.
  static void SetByCdoT(float _defaultY, float _defaultDistance, float _maxDistance,
                        float _minDistance, float _targetHeight, float _yMinLimit,
                        float _yMaxLimit);
  static void SetByCdoR(float _returnInterval, float _resetXRotationSpeed,
                        float _resetYRotationSpeed);
  static void SetResolutionFactor(float factor) { orbit_.resolutionFactor = factor; }

  static void SetCamera(Component& camera);  // any component of the camera object
  static void ReleaseCamera();
  static void SetTarget(SceneObject* target);
  static void SetTarget(SceneObject& target, bool isRole);
  static void SetTarget(SceneObject& target, float height, bool isRole);
  static void SetRoleTarget(SceneObject& role);
  static void SetRoleTargetAtDefault(SceneObject& role, float height);
  static void SetFocusOnTarget(SceneObject* target);
  static void SetFocusOnTarget(SceneObject* target, float _distance, float _offsetAngleX,
                               float _offsetAngleY, float _targetHeight, float _offsetPosX);

  static void SetCamera3D() { StartView(true); }
  static void SetCamera2D() { StartView(false); }
  static void DefaultStart();        // throws before SetCamera
  static void SetCameraAtDefault();  // behind the role, at once
  static void ResetToDefault();      // distance and pitch only
  static void SetCameraMode(int index);
  static void SetAutoRunMode();  // starts the wait for the automatic return

  static void CameraInput();
  static void RecordCurrentAngle() { orbit_.RecordCurrentAngle(); }
  static void RotateCamera(Vector3 drag);
  static void ZoomCamera(float zoomValue);
  static void OnRotateInput(Vector3 /*drag*/) {}
  static void OnZoomInput(float /*delta*/) {}

  static float GetMinDistance() { return orbit_.minDistance; }
  static float GetMaxDistance() { return orbit_.maxDistance; }
  static float GetEulerX() { return orbit_.eulerX; }
  static float GetEulerY() { return orbit_.eulerY; }
  // As of the last follow placement; a close-up does not show here.
  static float GetCurrentCameraDistance() { return orbit_.currentDistance; }
  static Vector3 GetCurrentCameraPosition() { return orbit_.currentPosition; }
  static Vector3 GetCurrentCameraRotation() { return ToEuler(orbit_.currentRotation); }
  static Vector3 GetCurrentCameraForward() { return orbit_.currentForward; }
  static Vector3 GetCurrentCameraRight() { return orbit_.currentRight; }

 private:
  static float& DefaultPitch() { return orbit_.is3DViewMode ? defaultY3D : defaultY2D; }
  static float& DefaultDistance() {
    return orbit_.is3DViewMode ? defaultDistance3D : defaultDistance2D;
  }
  static bool TakesInput();
  static void StartView(bool is3D);
  static void CountDownToReturn(float deltaTime);
  static void SwingBehindRole();
  static void Follow();
  static void SetCameraOffset(const CloseUp& closeUp);

  static inline CameraOrbit orbit_;
  static inline KwCameraMode cameraMode{};  // none, until the scripts start a view
  static inline Handle<Transform> roleTran;
  static inline Handle<Transform> cameraTran;

  static inline float defaultX = 0;
  static inline float defaultY2D = 0;
  static inline float defaultY3D = 0;
  static inline float defaultDistance2D = 0;
  static inline float defaultDistance3D = 0;

  static inline float returnInterval = 0;
  static inline float returnTimer = 0;
  static inline float resetXRotationSpeed = 0;  // degrees a frame, whatever its length

  static inline ScriptFunction SetLuaCameraModeFunc;  // (mode), when the wait has run out
  static inline ScriptFunction SetLuaCameraDataFunc;  // (forward, right, yaw difference)
};

}  // namespace kv

// What the follow camera and the photo-mode camera share: a rig that circles a target.
#pragma once

#include "engine/scene/transform.h"

namespace kv {

inline constexpr float kFullTurn = 360;

// The framing of a close-up. The defaults face a character from the front.
struct CloseUp {
  float distance = 2;
  float offsetAngleX = 180;  // added to the target's yaw
  float offsetAngleY = 0;    // added to its pitch
  float targetHeight = 1.4F;
  float offsetPosX = 0;  // along the camera's right axis
};

// The target's rotation without its roll, turned further by the two offsets.
Quaternion RotationAround(const Transform& target, float yawOffset, float pitchOffset);

// X names the yaw and Y the pitch, after the axes of the drag that turns them; a positive pitch
// looks down. The pose is in world space.
struct CameraOrbit {
  bool CanPlace() const { return targetTran && parentTran; }

  // What both cameras' SetCameraConfigData give the orbit, in their order.
  void Configure(float height, float maxDistance, float minDistance, float yMinLimit,
                 float yMaxLimit, float xSpeedScale, float ySpeedScale, float zoomRate,
                 int terrainMask);

  void RecordCurrentAngle();
  // The drag is the whole way since RecordCurrentAngle, in pixels. Only the 3D view pitches.
  void Rotate(Vector3 drag);
  // A positive value brings the camera closer. False when it is too small to count.
  bool Zoom(float value);
  void ZoomTo(float distance);

  // These two need CanPlace. Place keeps terrain from coming between the rig and the target.
  void Place(float angleX, float angleY, Vector3 lift = {});
  void PlaceCloseUp(const CloseUp& closeUp) const;  // leaves the cached pose alone
  void CacheRigAxes();

  Handle<Transform> targetTran = nullptr;
  Handle<Transform> parentTran = nullptr;  // the rig, which carries the camera object

  bool is3DViewMode = true;
  float targetHeight = 0;  // of the point that the camera looks at, above the target's origin
  float minDistance = 0;
  float maxDistance = 0;
  float yMinLimit = 0;
  float yMaxLimit = 0;
  float xSpeedScale = 0;
  float ySpeedScale = 0;
  float zoomRate = 0;
  float resolutionFactor = 1;  // divides drags and zooms
  int terrainMask = 0;

  float eulerX = 0;
  float eulerY = 0;     // may lie beyond the limits, which only a placement applies
  float oldEulerX = 0;  // at touch-down
  float oldEulerY = 0;
  float desiredDistance = 0;
  float correctDistance = 0;  // what the terrain leaves of it
  float currentDistance = 0;

  Vector3 currentPosition{};
  Quaternion currentRotation{};
  Vector3 currentForward{};
  Vector3 currentRight{};
};

}  // namespace kv

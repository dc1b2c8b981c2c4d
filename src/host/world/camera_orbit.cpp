/*
 * Works out the pose of a camera rig that circles a target. Drags and zooms change only the wished
 * angles and distance; Place turns these into a pose, shortens the distance where terrain is in
 * the way, and writes the result to the rig and the cached fields. RecordCurrentAngle has to come
 * before a drag, because Rotate counts from the recorded angles.
 */
#include "host/world/camera_orbit.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

// Compared with the scaled speed, not the raw input: at a zoomRate of 2 and a factor of 0.2, an
// input of 0.005 gives 0.05 and is ignored, while 0.02 gives 0.2 and counts.
constexpr float kZoomDeadZone = 0.1F;

// The rig rides a little above its line of sight, and sinks as it draws back.
constexpr float kRigRise = 0.06F;
// At a distance of 1 the rig is 0.01 above the line of sight, at 2 it is 0.04 below.
constexpr float kSinkPerDistance = 0.05F;

// Unlike std::clamp it bears crossed limits, which scripts may set.
float Clamp(float value, float min, float max) { return value < min ? min : std::min(value, max); }

// fmod keeps the sign, so 370 becomes 10 and -370 becomes -10. It comes before the clamp: with an
// upper limit of 60, 370 gives 10, not 60.
float ClampAngle(float angle, float min = -kFullTurn, float max = kFullTurn) {
  return Clamp(std::fmod(angle, kFullTurn), min, max);
}

Vector3 RigPosition(Vector3 eye, Vector3 forward, float distance) {
  return eye - forward * distance + kUp * (kRigRise - kSinkPerDistance * distance);
}

}  // namespace

// A target at yaw 30 and pitch 10, with offsets of 180 and 0, gives yaw 210 and pitch 10.
Quaternion RotationAround(const Transform& target, float yawOffset, float pitchOffset) {
  const Vector3 angles = target.EulerAngles();
  return FromEuler({angles.x + pitchOffset, angles.y + yawOffset, 0});
}

void CameraOrbit::Configure(float height, float maxDistance, float minDistance, float yMinLimit,
                            float yMaxLimit, float xSpeedScale, float ySpeedScale, float zoomRate,
                            int terrainMask) {
  targetHeight = height;
  this->maxDistance = maxDistance;
  this->minDistance = minDistance;
  this->yMinLimit = yMinLimit;
  this->yMaxLimit = yMaxLimit;
  this->xSpeedScale = xSpeedScale;
  this->ySpeedScale = ySpeedScale;
  this->zoomRate = zoomRate;
  this->terrainMask = terrainMask;
}

void CameraOrbit::RecordCurrentAngle() {
  oldEulerX = eulerX;
  oldEulerY = eulerY;
}

void CameraOrbit::Rotate(Vector3 drag) {
  const Vector3 scaled = drag / resolutionFactor;
  // Starts from the recorded angle, so repeating a call with the same drag changes nothing. From
  // 30, with a factor of 0.2 and a scale of 0.1, a drag of 10 gives 30 - 50 * 0.1 = 25.
  if (is3DViewMode) eulerY = ClampAngle(oldEulerY - scaled.y * ySpeedScale);
  eulerX = ClampAngle(oldEulerX + scaled.x * xSpeedScale);
}

bool CameraOrbit::Zoom(float value) {
  const float speed = zoomRate * value / resolutionFactor;
  if (std::abs(speed) <= kZoomDeadZone) return false;
  // In proportion to the distance, so that zooming feels the same near and far.
  ZoomTo(desiredDistance - speed * Time::DeltaTime() * std::abs(desiredDistance));
  // Also true when the limits held the distance where it was.
  return true;
}

void CameraOrbit::ZoomTo(float distance) {
  desiredDistance = Clamp(distance, minDistance, maxDistance);
}

void CameraOrbit::Place(float angleX, float angleY, Vector3 lift) {
  const Quaternion rotation = FromEuler({ClampAngle(angleY, yMinLimit, yMaxLimit), angleX, 0});
  const Vector3 forward = rotation * kForward;
  const Vector3 eye = targetTran->Position() + kUp * targetHeight;

  const auto hit = Physics::Linecast(eye, RigPosition(eye, forward, desiredDistance), terrainMask);
  // The rig is placed anew with this shorter distance, and therefore sinks less than at the wished
  // one.
  correctDistance = hit ? glm::distance(eye, hit->point) : desiredDistance;
  currentDistance = correctDistance;

  Vector3 position = RigPosition(eye, forward, currentDistance);
  // The exact comparison works because the distance is a plain copy of the wished one unless
  // terrain was hit. The rig then moves towards the eye, by 0.25 at a distance of 2 out of 8; the
  // second test keeps a zero out of the division.
  if (currentDistance != desiredDistance && maxDistance != 0) {
    position += Normalized(eye - position) * (currentDistance / maxDistance);  // off the surface
  }

  currentPosition = position + lift;
  currentRotation = rotation;
  parentTran->SetRotation(currentRotation);
  parentTran->SetPosition(currentPosition);
  // Reads the axes back from the rig, so it has to follow SetRotation.
  CacheRigAxes();
}

void CameraOrbit::PlaceCloseUp(const CloseUp& closeUp) const {
  Transform& rig = *parentTran;
  // The rotation goes first, because the position below is built from the rig's own Forward and
  // Right.
  rig.SetRotation(RotationAround(*targetTran, closeUp.offsetAngleX, closeUp.offsetAngleY));
  const Vector3 eye = targetTran->Position() + kUp * closeUp.targetHeight;
  rig.SetPosition(RigPosition(eye, rig.Forward(), closeUp.distance) +
                  rig.Right() * closeUp.offsetPosX);
}

void CameraOrbit::CacheRigAxes() {
  currentForward = parentTran->Forward();
  currentRight = parentTran->Right();
}

}  // namespace kv

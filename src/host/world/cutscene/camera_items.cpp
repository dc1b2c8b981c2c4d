/*
 * Drives a camera's zoom or an object's local position from the time that the cutscene hands in.
 * CameraDepth, HeartBeat, Shake and ShakeEx record a starting value in OnCreate, which has to run
 * before the updates, and Restore writes that value back. The three that move an object place it
 * afresh from the recorded position, so their offsets do not pile up. ShakeObject splits its work:
 * UpdateTime only notes the time, and OnLateFrame does the moving.
 */
#include "host/world/cutscene/camera_items.h"

#include <cmath>

#include "engine/base/describe.h"
#include "engine/base/random.h"

namespace kv {
namespace {

// Draws points in a cube until one lies in the sphere. The squared length is enough for the test:
// (1, 1, 0) gives 2 and is drawn again, while (1, 0, 0) gives 1 and is kept.
Vector3 RandomInsideUnitSphere() {
  for (;;) {
    const Vector3 point(Random::Range(-1, 1), Random::Range(-1, 1), Random::Range(-1, 1));
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

const Type CameraDepth::kType = Describe<CameraDepth>("CameraDepth")
                                    .Field<&CameraDepth::tranGameObject>("tranGameObject")
                                    .Field<&CameraDepth::curve>("curve");
const Type HeartBeat::kType = Describe<HeartBeat>("HeartBeat")
                                  .Field<&HeartBeat::targetCam>("targetCam")
                                  .Field<&HeartBeat::beatRate>("beatRate");
const Type Shake::kType = Describe<Shake>("Shake")
                              .Field<&Shake::shakeTransform>("shakeTransform")
                              .Field<&Shake::shakeAmount>("shakeAmount")
                              .Field<&Shake::decreaseFactor>("decreaseFactor");
const Type ShakeEx::kType = Describe<ShakeEx>("ShakeEx")
                                .Field<&ShakeEx::shakeObj>("shakeObj")
                                .Field<&ShakeEx::shakeDirection>("shakeDirection")
                                .Field<&ShakeEx::curve>("curve")
                                .Field<&ShakeEx::shakeAmplitude>("shakeAmplitude");
const Type ShakeObject::kType = Describe<ShakeObject>("ShakeObject")
                                    .Field<&ShakeObject::shakeObj>("shakeObj")
                                    .Field<&ShakeObject::shakeDirection>("shakeDirection")
                                    .Field<&ShakeObject::curve>("curve")
                                    .Field<&ShakeObject::shakeAmplitude>("shakeAmplitude");

void CameraDepth::OnCreate() {
  // The camera is looked up just once, here; without a transform or a camera on it, the other
  // methods do nothing.
  cameraCmp = tranGameObject ? tranGameObject->GetSceneObject().GetComponent<Camera>() : nullptr;
  if (cameraCmp) initFieldOfView = cameraCmp->fieldOfView;
}

void CameraDepth::UpdateTime(float time, float) {
  if (cameraCmp) cameraCmp->fieldOfView = curve.Evaluate(time);
}

void CameraDepth::Restore() {
  if (cameraCmp) cameraCmp->fieldOfView = initFieldOfView;
}

void HeartBeat::OnCreate() {
  if (targetCam) originalPos = targetCam->LocalPosition();
}

void HeartBeat::UpdateTime(float time, float) {
  if (!targetCam || beatRate <= 0) return;
  // The time since the last whole beat: with a beatRate of 0.5 and a time of 1.3, two beats have
  // passed and 0.3 is left. The test above keeps a zero rate out of the division.
  const float beat = time - beatRate * std::floor(time / beatRate);
  targetCam->SetLocalPosition(originalPos + Vector3(0, 0, beat));
}

void HeartBeat::Restore() {
  if (targetCam) targetCam->SetLocalPosition(originalPos);
}

void Shake::OnCreate() {
  if (shakeTransform) originalPos = shakeTransform->LocalPosition();
  // Trigger fills this again; setting it here lets a SetTime that comes before any trigger shake
  // too.
  shakeTime = duration;
}

// With a duration of 2, a decreaseFactor of 2 and frames of 0.5 seconds, shakeTime goes from 2 to
// 1 to 0, so two frames jolt and the third puts the object back.
void Shake::Jolt(float deltaTime) {
  if (!shakeTransform) return;
  if (shakeTime > 0) {
    shakeTransform->SetLocalPosition(originalPos + RandomInsideUnitSphere() * shakeAmount);
    shakeTime -= deltaTime * decreaseFactor;
  } else {
    shakeTime = 0;
    Restore();
  }
}

void Shake::Restore() {
  if (shakeTransform) shakeTransform->SetLocalPosition(originalPos);
}

Vector3 ShakeEx::AxesOf(Direction direction) {
  switch (direction) {
    case Direction::X: return {1, 0, 0};
    case Direction::Y: return {0, 1, 0};
    case Direction::Z: return {0, 0, 1};
    case Direction::XY: return {1, 1, 0};
    case Direction::XZ: return {1, 0, 1};
    case Direction::YZ: return {0, 1, 1};
    case Direction::XYZ: return {1, 1, 1};
  }
  // Reached only by a value outside the enum, which then moves nothing.
  return Vector3(0);
}

void ShakeEx::OnCreate() {
  if (shakeObj) initPos = shakeObj->LocalPosition();
}

// A curve value of 0.5 with an amplitude of 2 along XZ shifts both x and z by 1; the offset is not
// shared out between the axes.
void ShakeEx::Place(float time) {
  if (!shakeObj) return;
  shakeObj->SetLocalPosition(initPos +
                             AxesOf(shakeDirection) * (curve.Evaluate(time) * shakeAmplitude));
}

void ShakeEx::Restore() {
  if (shakeObj) shakeObj->SetLocalPosition(initPos);
}

void ShakeObject::Trigger() {
  isBegin = true;
  isEnd = false;
}

void ShakeObject::OnLateFrame() {
  if (!isBegin || isEnd || !shakeObj) return;
  const float offset = curve.Evaluate(progressTime) * shakeAmplitude;
  // Starts from the current position, so a curve held at 0.1 with an amplitude of 1 moves the
  // object 0.3 in three frames.
  shakeObj->SetLocalPosition(shakeObj->LocalPosition() + ShakeEx::AxesOf(shakeDirection) * offset);
}

}  // namespace kv

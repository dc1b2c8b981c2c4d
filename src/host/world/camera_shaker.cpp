/*
 * Moves the main camera to a new random offset on each frame of a shake, sized by a curve over its
 * duration, then returns it to its parent's origin and disables itself. Reset rewinds the clock
 * and enables the component, OnEnable finds the camera, and OnFrame moves it.
 */
#include "host/world/camera_shaker.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/base/describe.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

float RandomRadians() { return Random::Range(0, 2 * std::numbers::pi_v<float>); }

Vector3 RandomOnCircle() {
  const float angle = RandomRadians();
  return {std::cos(angle), std::sin(angle), 0};
}

// The result is 1 long, as the circle lies at right angles to kForward and the squares of sine and
// cosine add up to 1.
Vector3 RandomOnSphere() {
  const Vector3 around = RandomOnCircle();
  const float tilt = RandomRadians();
  return around * std::sin(tilt) + kForward * std::cos(tilt);
}

// At most 1 long; none for an unknown pattern.
std::optional<Vector3> RandomOffset(std::string_view pattern) {
  if (pattern == "xy") return RandomOnCircle();
  if (pattern == "y") return kUp * Random::Range(-1, 1);
  if (pattern == "z") return kForward * Random::Range(-1, 1);
  if (pattern == "xyz") return RandomOnSphere();
  return std::nullopt;
}

}  // namespace

const Type CameraShaker::kType = Describe<CameraShaker>("CameraShaker")
                                     .Field<&CameraShaker::Type>("Type")
                                     .Field<&CameraShaker::Duration>("Duration")
                                     .Field<&CameraShaker::Peak>("Peak")
                                     .Field<&CameraShaker::Curve>("Curve");

void CameraShaker::Reset() {
  // Nothing else rewinds the clock: enabling the component without Reset goes on from the old
  // time.
  sampleTime = 0;
  SetEnabled(true);
}

void CameraShaker::OnEnable() {
  if (const Camera* camera = Camera::Main()) {
    cameraTransform = camera->GetTransform();
  } else {
    SetEnabled(false);
  }
}

void CameraShaker::OnFrame() {
  // This test also keeps a Duration of 0 away from the division below.
  if (cameraTransform && sampleTime < Duration) {
    // At 0.5 of 2 seconds the curve is read at 0.25; a value of 0.5 there and a Peak of 3 give a
    // size of 1.5.
    const float size = Curve.Evaluate(sampleTime / Duration) * Peak;
    // Replaces the local position instead of adding to it, so the offsets do not pile up.
    if (const auto offset = RandomOffset(Type)) cameraTransform->SetLocalPosition(*offset * size);
    sampleTime += Time::DeltaTime();
  } else {
    if (cameraTransform) cameraTransform->SetLocalPosition({});
    SetEnabled(false);
  }
}

}  // namespace kv

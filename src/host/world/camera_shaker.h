// Shakes the main camera within its parent, and disables itself when the shake is over.
#pragma once

#include <string>

#include "engine/base/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace kv {

// The camera is taken to rest at its parent's origin, and is left there.
class CameraShaker : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  void Reset();  // starts a shake, or starts it over

  std::string Type = "xy";  // or "y", "z", "xyz"; any other text shakes nothing
  float Duration = 1;
  float Peak = 1;
  kv::Curve Curve;  // the share of Peak, over a time from 0 to 1

 private:
  void OnEnable() override;
  void OnFrame() override;

  float sampleTime = 0;
  Handle<Transform> cameraTransform;
};

}  // namespace kv

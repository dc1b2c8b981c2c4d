// Keeps its object in a close-up of a target, however that moves and turns.
#pragma once

#include "engine/scene/behaviour.h"
#include "host/world/camera_orbit.h"

namespace kv {

class CameraHelper : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  Handle<Transform> target;
  float Distance = CloseUp().distance;
  float TargetHeight = CloseUp().targetHeight;
  float OffsetAngleX = CloseUp().offsetAngleX;
  float OffsetAngleY = CloseUp().offsetAngleY;
  float OffsetPosX = CloseUp().offsetPosX;

 private:
  void OnFrame() override;
};

}  // namespace kv

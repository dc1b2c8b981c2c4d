// Keeps the start rotation of the particle systems under its object equal to the object's own
// rotation, so that particles leave turned as the object is; or else keeps the object unturned.
#pragma once

#include <vector>

#include "engine/graphics/particle_system.h"
#include "engine/scene/behaviour.h"

namespace kv {

class ParticleRotatate : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Once when enabled, and every frame with updatePerFrame.
  void autoRotate();

  std::vector<Handle<ParticleSystem>> mParticle;  // when empty, those of the object and below
  bool updatePerFrame = false;
  bool followRotation = true;  // when false, the object's rotation is reset instead

 private:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace kv

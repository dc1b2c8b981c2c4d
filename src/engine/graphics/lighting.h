// The light of the scene: one directional light, and ambient light from all around.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace kv {

// Shines along its object's forward direction.
class Light : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The one enabled light that is drawn by: of equals, the first enabled. Null when none shines.
  static Light* Brightest();

  Color color = kWhite;
  float intensity = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ListPlace place_;
};

// These outlast scene loads.
class RenderSettings {
 public:
  // What falls on surfaces that face up, sideways and down.
  static inline Color ambientSkyColor{0.42F, 0.46F, 0.54F, 1};
  static inline Color ambientEquatorColor{0.32F, 0.33F, 0.35F, 1};
  static inline Color ambientGroundColor{0.2F, 0.18F, 0.16F, 1};
  static inline float ambientIntensity = 1;
};

// Hands both to the shaders as globals, each colour multiplied by its intensity.
void PublishLighting();

}  // namespace kv

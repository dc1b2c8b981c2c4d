// The light of the scene: one directional light, and ambient light from all around.
#pragma once

#include "engine/assets/material.h"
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

enum class DefaultReflectionMode { Skybox, Custom };

// These outlast scene loads.
class RenderSettings {
 public:
  // What falls on surfaces that face up, sideways and down.
  static inline Color ambientSkyColor{0.42F, 0.46F, 0.54F, 1};
  static inline Color ambientEquatorColor{0.32F, 0.33F, 0.35F, 1};
  static inline Color ambientGroundColor{0.2F, 0.18F, 0.16F, 1};
  static inline float ambientIntensity = 1;

  // Linear fog, by the distance from the camera: none up to the start, all colour at the end.
  static inline bool fog = false;
  static inline Color fogColor{0.5F, 0.5F, 0.5F, 1};
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 300;

  // Drawn by the cameras that clear to the sky and carry no Skybox of their own.
  static inline Handle<Material> skybox;

  // What shiny surfaces mirror: the custom texture, a panorama, or else nothing.
  static inline DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
  static inline Handle<Texture> customReflection;
  static inline float reflectionIntensity = 1;
};

// Hands all of these to the shaders as globals, each colour multiplied by its intensity.
void PublishLighting();

}  // namespace kv

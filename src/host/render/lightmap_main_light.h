// On the scene's main light: every frame it hands the light's colour and direction to the shaders,
// with the lightmaps' decode colour and the actor lights of the lighting preset.
#pragma once

#include "engine/graphics/lighting.h"
#include "engine/scene/behaviour.h"

namespace kv {

class LightmapMainLight : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Takes the light's colour times its intensity as the colour the lightmaps were baked with.
  void RecordLightColor();

  static Vector4 vector3ToVector4(Vector3 value) { return {value, 1}; }
  static Color vector3ToColor(Vector3 value) { return {value.x, value.y, value.z, 1}; }

  static inline Handle<LightmapMainLight> instance;  // the last one created or started
  // Of the last frame: the colour times the intensity, and the direction towards the light.
  static inline Vector4 s_MainLightColor;
  static inline Vector4 s_MainLightDirection;

  // No channel may be zero.
  Vector3 bakedLightColor{1, 1, 1};

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Handle<Light> lightComponent;  // found on the first frame
};

}  // namespace kv

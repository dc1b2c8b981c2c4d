// The lighting of one scene: its own preset and lightmaps, the engine's lighting modes, and fades
// from preset to preset, which lighting zones start.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/material.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/behaviour.h"
#include "host/render/render_setting_entry.h"

namespace kv {

class RenderSettingZone;

struct LightmapPair {
  static const Type kType;

  Handle<Texture2D> lightmapFar;   // the colour map
  Handle<Texture2D> lightmapNear;  // the directional map
};

class SceneLightingManager : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  using Preset = std::shared_ptr<RenderSettingEntry>;

  // The first manager among the loaded scene objects, kept until it is destroyed; null when none.
  static SceneLightingManager* instance();
  // The manager's primary light, or else its direct child "primaryLight"'s light; null when none.
  static Light* s_primaryLight();

  // Found in the scene, or on the main camera's Skybox, whose material wins, when not set.
  Material* SkyboxMaterial();
  void SkyboxMaterial(Handle<Material> value);

  void ApplyLightmaps();
  void ClearLightmaps();
  // These two change the scene's preset and apply it.
  void SetAmbientColors(Color sky, Color equator, Color ground, float intensity);
  void SetPrimaryLightIntensity(float intensity);

  // A fade to the zone's preset, from what is shown now; nothing while it is the fade's target.
  void StartRenderSettingFadeIn(RenderSettingZone& zone);
  // A fade back to the scene's preset, when the zone started the last fade in.
  void StartRenderSettingFadeOut(RenderSettingZone& zone);

  // Written by RenderSettingEntry::ApplyToScene, and read by LightmapMainLight.
  static inline Vector4 s_actorMainLight;
  static inline Vector4 s_actorSkyLight;
  static inline Vector4 s_actorEquatorLight;
  static inline Vector4 s_actorGroundLight;

  // Captured into presets by RenderSettingEntry::CopyValueFromScene.
  float heightFogStart = -100;
  float heightFogEnd = -300;
  Color heightFogColor = kWhite;
  Vector4 heightFogWaveAmp;
  Vector4 heightFogWaveFreq;
  Vector4 heightFogWaveSpeed;
  Color actorMainLightScale = kWhite;
  float actorMainLightIntensity = 0;
  Color actorSkyLightScale = kWhite;
  Color actorEquatorLightScale = kWhite;
  Color actorGroundLightScale = kWhite;
  float actorEnvIntensity = 0;

  bool isActive = false;  // when false, it neither applies its preset nor fades
  Preset sceneSetting;
  std::vector<LightmapPair> lightmaps;  // by lightmap index
  bool applyLightmapOnStart = true;
  Handle<Material> skyboxMaterial;
  Handle<Texture> reflectionMap;  // a panorama
  float reflectionIntensity = 0;  // 0 to 1
  Handle<Light> primaryLight;

  // The preset that fades write and apply: one for the whole run, made at the first enable.
  static inline Preset s_currentSetting;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void StartFade(const Preset& target, float seconds);

  static inline Handle<SceneLightingManager> _instance;

  Preset fadeStartSetting;   // of its own
  Preset fadeTargetSetting;  // another's
  Preset defaultSetting;     // the same record as sceneSetting
  Handle<RenderSettingZone> currentZone;
  float fadeTime = 0;   // seconds that the fade lasts
  float _fadeTime = 0;  // seconds of it that have passed
};

}  // namespace kv

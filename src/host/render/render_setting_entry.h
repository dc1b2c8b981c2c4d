// A lighting preset: the scene's light, ambient colours, fog and sky, and the global shader values
// of actors' light, rim light, matcaps and height fog, with the operations that copy, blend,
// capture and apply it.
#pragma once

#include "engine/assets/texture.h"
#include "engine/base/object.h"

namespace kv {

// A record held by reference: two holders may share one. Horizontal angles count from +z towards
// +x, vertical ones up from the horizontal (GeoUtils).
class RenderSettingEntry : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  RenderSettingEntry() = default;
  explicit RenderSettingEntry(const RenderSettingEntry& target) { CopyValueFrom(target); }

  void CopyValueFrom(const RenderSettingEntry& target);
  // This preset becomes the blend of the two at t, clamped to 0 to 1. It may be neither of them.
  // Horizontal angles go the shorter way round; textures are end's at every t.
  void LerpSettings(const RenderSettingEntry& start, const RenderSettingEntry& end, float t);
  // Takes the light, the ambient colours, the fog, the manager's actor light and height fog values
  // and the sky's from the scene (render_setting_entry_scene.cpp).
  void CopyValueFromScene();
  // Puts the preset into the scene and the global shader values, allocating nothing.
  void ApplyToScene() const;

  Color actorMainLightScale = kWhite;
  float actorMainLightIntensity = 1;  // 0 to 10
  Color actorSkyLightScale = kWhite;
  Color actorEquatorLightScale = kWhite;
  Color actorGroundLightScale = kWhite;
  float rimLightHAngle = 90;  // -180 to 180
  float rimLightVAngle = 45;  // -89.5 to 89.5
  float rimLightIntensity = 1;
  float rimLightRange = 1;
  Color rimLightColor = kWhite;
  Handle<Texture> matcapTexture;
  Handle<Texture> matcapSkin;
  Handle<Texture> matcapHair;
  Handle<Texture> matcapFabric;
  Handle<Texture> matcapMetal;
  Handle<Texture> matcapLeather;
  Handle<Texture> dissolveTexture;
  float actorEnvIntensity = 1;
  Color mainLightColor = kWhite;
  float mainLightIntensity = 1;
  float mainLightHAngle = 90;
  float mainLightVAngle = 45;
  Color ambientSkyColor = kWhite;
  Color ambientEquatorColor = kWhite;
  Color ambientGroundColor = kWhite;
  float ambientIntensity = 1;
  Color fogColor{0, 0, 1, 1};
  float fogStartDistance = 20;
  float fogEndDistance = 200;
  float heightFogStart = -15;  // the height fog's top
  float heightFogEnd = -30;    // where it is thickest; never equal to the start
  Color heightFogColor = kWhite;
  Vector4 heightFogWaveAmp{5, 0, 5, 0};
  Vector4 heightFogWaveFreq{0.01F, 0, 0.01F, 0};
  Vector4 heightFogWaveSpeed{0.05F, 0, 0.05F, 0};
  Color skyTintColor = kWhite;
  float skyExposure = 1;
  float skyRotation = 0;  // blends as a plain number
};

}  // namespace kv

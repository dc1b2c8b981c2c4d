// How a preset meets the scene: the engine's settings, the primary light, the sky and the globals.
#include "engine/graphics/shader_globals.h"
#include "engine/scene/transform.h"
#include "host/render/geo_utils.h"
#include "host/render/render_globals.h"
#include "host/render/render_setting_entry.h"
#include "host/render/scene_lighting_manager.h"

namespace kv {
namespace {

// CopyValueFromScene reads no tint, exposure or rotation from a sky material of this name, so the
// preset keeps the ones it had.
constexpr std::string_view kStockSkybox = "Default-Skybox";

// Nothing is clamped here: a channel of 0.5 at factor 4 gives 2.
Vector4 Scaled(Color color, float factor) { return ToVector(color) * factor; }

}  // namespace

// Writes the whole preset at each call, since a running fade calls it every frame with a new
// blend. The primary light and the sky material are optional, and each is skipped when there is
// none.
void RenderSettingEntry::ApplyToScene() const {
  // These four hold products of colour and intensity. CopyValueFromScene therefore takes the
  // separate factors from the manager's fields, not from here.
  SceneLightingManager::s_actorMainLight = Scaled(actorMainLightScale, actorMainLightIntensity);
  SceneLightingManager::s_actorSkyLight = Scaled(actorSkyLightScale, actorEnvIntensity);
  SceneLightingManager::s_actorEquatorLight = Scaled(actorEquatorLightScale, actorEnvIntensity);
  SceneLightingManager::s_actorGroundLight = Scaled(actorGroundLightScale, actorEnvIntensity);

  if (Light* light = SceneLightingManager::s_primaryLight()) {
    light->color = mainLightColor;
    light->intensity = mainLightIntensity;
    // The light's forward axis is turned onto this direction, and CopyValueFromScene gets the two
    // angles back from that same axis.
    const Vector3 direction = GeoUtils::ConvertAnglesToDirection(mainLightHAngle, mainLightVAngle);
    light->GetTransform().SetRotation(LookRotation(direction, kUp));
  }

  RenderSettings::ambientSkyColor = ambientSkyColor;
  RenderSettings::ambientEquatorColor = ambientEquatorColor;
  RenderSettings::ambientGroundColor = ambientGroundColor;
  RenderSettings::ambientIntensity = ambientIntensity;
  // The ambient intensity goes out twice, to the engine and to a shader global, and the two must
  // stay equal. The fog's end distance is repeated in the same way in _FogEnd below.
  ShaderGlobals::Set(RenderGlobals::_LightMapIntensity, ambientIntensity);
  RenderSettings::fogColor = fogColor;
  RenderSettings::fogStartDistance = fogStartDistance;
  RenderSettings::fogEndDistance = fogEndDistance;

  // The first two values hold the line (end - h) / depth as h * x + y, which is 1 at the start
  // height and 0 at the end height. With -15 and -30, depth is -15, x is 1/15 and y is 2, so h =
  // -15 gives 1 and h = -30 gives 0. Equal heights would divide by zero.
  const float depth = heightFogEnd - heightFogStart;
  ShaderGlobals::Set(RenderGlobals::_HeightFogParams,
                     Vector4(-1 / depth, heightFogEnd / depth, 0, 0));
  ShaderGlobals::Set(RenderGlobals::_HeightFogColor, ToVector(heightFogColor));
  ShaderGlobals::Set(RenderGlobals::_HeightFogWaveAmp, heightFogWaveAmp);
  ShaderGlobals::Set(RenderGlobals::_HeightFogWaveFreq, heightFogWaveFreq);
  ShaderGlobals::Set(RenderGlobals::_HeightFogWaveSpeed, heightFogWaveSpeed);
  ShaderGlobals::Set(RenderGlobals::_FogEnd, fogEndDistance);

  const Vector3 rim = GeoUtils::ConvertAnglesToDirection(rimLightHAngle, rimLightVAngle);
  ShaderGlobals::Set(RenderGlobals::_RimLightDirection, Vector4(rim, 0));
  ShaderGlobals::Set(RenderGlobals::_RimLightColor, Scaled(rimLightColor, rimLightIntensity));
  ShaderGlobals::Set(RenderGlobals::_RimLightRange, rimLightRange);

  ShaderGlobals::Set(RenderGlobals::_GlobalMatCap, matcapTexture);
  ShaderGlobals::Set(RenderGlobals::_GMatCap0, matcapSkin);
  ShaderGlobals::Set(RenderGlobals::_GMatCap1, matcapHair);
  ShaderGlobals::Set(RenderGlobals::_GMatCap2, matcapFabric);
  ShaderGlobals::Set(RenderGlobals::_GMatCap3, matcapMetal);
  ShaderGlobals::Set(RenderGlobals::_GMatCap4, matcapLeather);
  ShaderGlobals::Set(RenderGlobals::_GlobalDissolveTex, dissolveTexture);

  SceneLightingManager* manager = SceneLightingManager::instance();
  if (Material* sky = manager ? manager->SkyboxMaterial() : nullptr) {
    sky->SetColor(RenderGlobals::_Tint, skyTintColor);
    sky->SetFloat(RenderGlobals::_Exposure, skyExposure);
    sky->SetFloat(RenderGlobals::_Rotation, skyRotation);
  }
}

// Overwrites only what it can read. The rim light, the matcaps and the dissolve texture are not
// captured and keep their values, as do the main light's fields when there is no primary light.
void RenderSettingEntry::CopyValueFromScene() {
  if (const Light* light = SceneLightingManager::s_primaryLight()) {
    mainLightColor = light->color;
    mainLightIntensity = light->intensity;
    GeoUtils::ConvertDirectionToAngles(light->GetTransform().Forward(), mainLightHAngle,
                                       mainLightVAngle);
  }

  ambientSkyColor = RenderSettings::ambientSkyColor;
  ambientEquatorColor = RenderSettings::ambientEquatorColor;
  ambientGroundColor = RenderSettings::ambientGroundColor;
  ambientIntensity = RenderSettings::ambientIntensity;
  fogColor = RenderSettings::fogColor;
  fogStartDistance = RenderSettings::fogStartDistance;
  fogEndDistance = RenderSettings::fogEndDistance;

  SceneLightingManager* manager = SceneLightingManager::instance();
  // Without a manager, the actor light, height fog and sky values stay as they were, while the
  // engine's settings above have already been taken.
  if (!manager) return;
  actorSkyLightScale = manager->actorSkyLightScale;
  actorEquatorLightScale = manager->actorEquatorLightScale;
  actorGroundLightScale = manager->actorGroundLightScale;
  actorEnvIntensity = manager->actorEnvIntensity;
  actorMainLightScale = manager->actorMainLightScale;
  actorMainLightIntensity = manager->actorMainLightIntensity;
  heightFogColor = manager->heightFogColor;
  heightFogStart = manager->heightFogStart;
  heightFogEnd = manager->heightFogEnd;
  heightFogWaveAmp = manager->heightFogWaveAmp;
  heightFogWaveFreq = manager->heightFogWaveFreq;
  heightFogWaveSpeed = manager->heightFogWaveSpeed;

  const Material* sky = manager->SkyboxMaterial();
  if (sky && sky->Name() != kStockSkybox) {
    skyTintColor = sky->GetColor(RenderGlobals::_Tint);
    skyExposure = sky->GetFloat(RenderGlobals::_Exposure);
    skyRotation = sky->GetFloat(RenderGlobals::_Rotation);
  }
}

}  // namespace kv

/*
 * Blends the lighting from preset to preset and applies the result frame by frame. StartFade
 * copies the shown preset into fadeStartSetting, and OnFrame then writes the blend of start and
 * target into s_currentSetting and applies it. s_currentSetting is shared by all managers, so a
 * new scene's manager finds the one left by the last. OnCreate must have run before the setters or
 * OnEnable, because it supplies a missing sceneSetting.
 */
#include "host/render/scene_lighting_manager.h"

#include "engine/base/describe.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lightmaps.h"
#include "engine/graphics/shader_globals.h"
#include "engine/graphics/skybox.h"
#include "engine/scene/game_time.h"
#include "engine/scene/hierarchy.h"
#include "host/render/render_globals.h"
#include "host/render/render_setting_zone.h"

namespace kv {
namespace {

const Vector4 kBakedLightDecode{2, 2, 2, 1};  // what the lightmaps need to show as baked

// Null both without a main camera and when that camera has no Skybox component.
Skybox* MainCameraSkybox() {
  const Camera* camera = Camera::Main();
  return camera ? camera->GetSceneObject().GetComponent<Skybox>() : nullptr;
}

}  // namespace

const Type LightmapPair::kType = Describe<LightmapPair>("LightmapPair")
                                     .Field<&LightmapPair::lightmapFar>("lightmapFar")
                                     .Field<&LightmapPair::lightmapNear>("lightmapNear");

const Type SceneLightingManager::kType =
    Describe<SceneLightingManager>("SceneLightingManager")
        .Field<&SceneLightingManager::heightFogStart>("heightFogStart")
        .Field<&SceneLightingManager::heightFogEnd>("heightFogEnd")
        .Field<&SceneLightingManager::heightFogColor>("heightFogColor")
        .Field<&SceneLightingManager::heightFogWaveAmp>("heightFogWaveAmp")
        .Field<&SceneLightingManager::heightFogWaveFreq>("heightFogWaveFreq")
        .Field<&SceneLightingManager::heightFogWaveSpeed>("heightFogWaveSpeed")
        .Field<&SceneLightingManager::actorMainLightScale>("actorMainLightScale")
        .Field<&SceneLightingManager::actorMainLightIntensity>("actorMainLightIntensity")
        .Field<&SceneLightingManager::actorSkyLightScale>("actorSkyLightScale")
        .Field<&SceneLightingManager::actorEquatorLightScale>("actorEquatorLightScale")
        .Field<&SceneLightingManager::actorGroundLightScale>("actorGroundLightScale")
        .Field<&SceneLightingManager::actorEnvIntensity>("actorEnvIntensity")
        .Field<&SceneLightingManager::isActive>("isActive")
        .Field<&SceneLightingManager::sceneSetting>("sceneSetting")
        .Field<&SceneLightingManager::lightmaps>("lightmaps")
        .Field<&SceneLightingManager::applyLightmapOnStart>("applyLightmapOnStart")
        .Field<&SceneLightingManager::skyboxMaterial>("skyboxMaterial")
        .Field<&SceneLightingManager::reflectionMap>("reflectionMap")
        .Field<&SceneLightingManager::reflectionIntensity>("reflectionIntensity")
        .Field<&SceneLightingManager::primaryLight>("primaryLight");

// The search runs only while the handle is empty, so a second manager is not noticed as long as
// the first exists. With no manager at all, every call searches the roots again.
SceneLightingManager* SceneLightingManager::instance() {
  if (!_instance) {
    for (const Transform* root : Hierarchy::Roots()) {
      const SceneObject& object = root->GetSceneObject();
      // Skips a root that is inactive, together with everything below it.
      if (!object.IsActiveInHierarchy()) continue;
      if (auto* found = object.GetComponentInChildren<SceneLightingManager>()) {
        _instance = found;
        break;
      }
    }
  }
  return _instance.Get();
}

Light* SceneLightingManager::s_primaryLight() {
  SceneLightingManager* manager = instance();
  if (!manager) return nullptr;
  if (!manager->primaryLight) {
    for (const Transform* child : manager->GetTransform().Children()) {
      if (child->GetSceneObject().Name() != "primaryLight") continue;
      manager->primaryLight = child->GetSceneObject().GetComponent<Light>();
      // The first child of that name ends the search, even if it has no Light. The field then
      // stays empty and the next call looks again.
      break;
    }
  }
  return manager->primaryLight.Get();
}

Material* SceneLightingManager::SkyboxMaterial() {
  if (!skyboxMaterial) {
    if (RenderSettings::skybox) skyboxMaterial = RenderSettings::skybox;
    // This must come second, so that the camera's material replaces the scene's. The result is
    // kept, so a later change of the scene's sky goes unnoticed while this material lives.
    if (const Skybox* own = MainCameraSkybox()) skyboxMaterial = own->material;
  }
  return skyboxMaterial.Get();
}

void SceneLightingManager::SkyboxMaterial(Handle<Material> value) {
  skyboxMaterial = value;
  if (Skybox* own = MainCameraSkybox()) own->material = value;
  RenderSettings::skybox = std::move(value);
}

void SceneLightingManager::ApplyLightmaps() {
  RenderSettings::customReflection = reflectionMap;
  RenderSettings::reflectionIntensity = reflectionIntensity;
  // Emptying the list first lets the call be repeated without adding pairs twice, and keeps each
  // pair at its own lightmap index.
  LightmapSettings::lightmaps.clear();
  for (const LightmapPair& pair : lightmaps) {
    LightmapSettings::lightmaps.push_back({pair.lightmapFar, pair.lightmapNear});
  }
}

void SceneLightingManager::ClearLightmaps() { LightmapSettings::lightmaps.clear(); }

// Changes the record that defaultSetting also holds, so later fades out end at the new colours. If
// a fade is running, its next frame writes the blend over what is applied here.
void SceneLightingManager::SetAmbientColors(Color sky, Color equator, Color ground,
                                            float intensity) {
  sceneSetting->ambientSkyColor = sky;
  sceneSetting->ambientEquatorColor = equator;
  sceneSetting->ambientGroundColor = ground;
  sceneSetting->ambientIntensity = intensity;
  sceneSetting->ApplyToScene();
}

void SceneLightingManager::SetPrimaryLightIntensity(float intensity) {
  sceneSetting->mainLightIntensity = intensity;
  sceneSetting->ApplyToScene();
}

void SceneLightingManager::OnCreate() {
  if (!sceneSetting) sceneSetting = std::make_shared<RenderSettingEntry>();
  if (isActive) sceneSetting->ApplyToScene();
  if (applyLightmapOnStart) ApplyLightmaps();
  ShaderGlobals::Set(RenderGlobals::_LightmapDecodeColor, kBakedLightDecode);
}

void SceneLightingManager::OnEnable() {
  // An inactive manager leaves the lighting as it is, but still sets the reflection mode and the
  // fog below.
  if (sceneSetting && isActive) sceneSetting->ApplyToScene();
  // The engine's ambient light is always of three colours, and its fog always linear.
  RenderSettings::defaultReflectionMode = DefaultReflectionMode::Custom;
  RenderSettings::fog = true;
  defaultSetting = sceneSetting;
  if (!s_currentSetting) {
    // It must be a copy: fades write into s_currentSetting, and would otherwise overwrite the
    // scene's own preset.
    s_currentSetting = std::make_shared<RenderSettingEntry>(*sceneSetting);
  } else if (isActive) {
    // What shows now is this scene's preset, so its first fade starts from there.
    s_currentSetting->CopyValueFrom(*sceneSetting);
  }
  if (!fadeStartSetting) fadeStartSetting = std::make_shared<RenderSettingEntry>(*sceneSetting);
  // This is no zone's record, so after each enable a zone with the target inside can start its
  // fade in again.
  fadeTargetSetting = s_currentSetting;
  // A length below the elapsed 0 means that no fade is running, so OnFrame returns at once.
  fadeTime = -0.01F;
  _fadeTime = 0;
}

void SceneLightingManager::OnFrame() {
  if (!isActive || _fadeTime >= fadeTime) return;
  _fadeTime += Time::DeltaTime();
  // The length is above zero here, as it exceeded the elapsed time. The last step may overshoot,
  // and LerpSettings clamps it: at 0.02 s a frame, a 0.05 s fade blends at 0.4, 0.8 and 1.2, which
  // counts as 1.
  s_currentSetting->LerpSettings(*fadeStartSetting, *fadeTargetSetting, _fadeTime / fadeTime);
  s_currentSetting->ApplyToScene();
}

void SceneLightingManager::StartRenderSettingFadeIn(RenderSettingZone& zone) {
  // Compares records, not their values. The target stays set after the fade ends, so a zone's
  // repeated calls do nothing until another fade replaces it.
  if (!zone.zoneSetting || fadeTargetSetting == zone.zoneSetting) return;
  currentZone = zone;
  StartFade(zone.zoneSetting, zone.fadeInTime);
}

void SceneLightingManager::StartRenderSettingFadeOut(RenderSettingZone& zone) {
  // When the target has gone from zone A into an overlapping zone B, leaving A changes nothing,
  // because B started the last fade in.
  if (currentZone.Get() != &zone) return;
  StartFade(defaultSetting, zone.fadeOutTime);
}

void SceneLightingManager::StartFade(const Preset& target, float seconds) {
  if (!fadeStartSetting) return;  // never enabled, it has nothing to fade from
  // Starting from the present blend lets a fade be interrupted without a jump. It needs its own
  // copy because OnFrame overwrites s_currentSetting.
  fadeStartSetting->CopyValueFrom(*s_currentSetting);
  fadeTargetSetting = target;
  fadeTime = seconds;
  _fadeTime = 0;
  // A fade that takes no time is over at once.
  if (seconds <= 0 && isActive && target) {
    s_currentSetting->CopyValueFrom(*target);
    s_currentSetting->ApplyToScene();
  }
}

}  // namespace kv

/*
 * Publishes the light on its own object to global shader values every frame, so that a change of
 * colour, intensity or direction takes effect while running. OnFrame finds the light first and
 * from the following frame on compares it with bakedLightColor, the baseline that RecordLightColor
 * can replace. The actor values start from the same light and the ambient settings, scaled by
 * SceneLightingManager.
 */
#include "host/render/lightmap_main_light.h"

#include "engine/base/describe.h"
#include "engine/graphics/shader_globals.h"
#include "engine/scene/scene_object.h"
#include "host/render/render_globals.h"
#include "host/render/scene_lighting_manager.h"

namespace kv {
namespace {

// Drops the alpha, which has no part in the decode ratio.
Vector3 Shine(const Light& light) { return Vector3(ToVector(light.color)) * light.intensity; }

Vector4 Ambient(Color color) { return ToVector(color) * RenderSettings::ambientIntensity; }

}  // namespace

const Type LightmapMainLight::kType =
    Describe<LightmapMainLight>("LightmapMainLight")
        .Field<&LightmapMainLight::bakedLightColor>("bakedLightColor");

void LightmapMainLight::RecordLightColor() {
  // Before OnFrame has found the light, this leaves the baseline alone.
  if (lightComponent) bakedLightColor = Shine(*lightComponent);
}

void LightmapMainLight::OnCreate() { instance = *this; }
void LightmapMainLight::OnStart() { instance = *this; }

void LightmapMainLight::OnFrame() {
  if (!lightComponent) {
    lightComponent = GetSceneObject().GetComponent<Light>();
    // Returns even when the light was found, so the globals are first set a frame later. Without a
    // light the search repeats every frame.
    return;
  }
  const Light& light = *lightComponent;
  const Vector3 shine = Shine(light);
  // Divides channel by channel: a light as it was baked gives 2, one at half the intensity gives
  // 1.
  const Vector3 decode = shine / bakedLightColor * 2.0F;
  ShaderGlobals::Set(RenderGlobals::_LightmapDecodeColor, Vector4(decode, 1));

  const Vector4 color = ToVector(light.color) * light.intensity;
  const Vector3 towards = -GetTransform().Forward();
  ShaderGlobals::Set(RenderGlobals::_MainLightColor, color);
  ShaderGlobals::Set(RenderGlobals::_MainLightDirection, Vector4(Normalized(towards), 0));
  s_MainLightColor = color;
  s_MainLightDirection = Vector4(towards, 0);

  ShaderGlobals::Set(RenderGlobals::_VMainLightColor,
                     s_MainLightColor * SceneLightingManager::s_actorMainLight);
  ShaderGlobals::Set(RenderGlobals::_VMainLightDirection, s_MainLightDirection);
  ShaderGlobals::Set(RenderGlobals::_VSkyLight, Ambient(RenderSettings::ambientSkyColor) *
                                                    SceneLightingManager::s_actorSkyLight);
  ShaderGlobals::Set(RenderGlobals::_VEquatorLight, Ambient(RenderSettings::ambientEquatorColor) *
                                                        SceneLightingManager::s_actorEquatorLight);
  ShaderGlobals::Set(RenderGlobals::_VGroundLight, Ambient(RenderSettings::ambientGroundColor) *
                                                       SceneLightingManager::s_actorGroundLight);
}

}  // namespace kv

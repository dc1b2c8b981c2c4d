/*
 * Picks one directional light among the enabled ones and hands it, with the ambient, fog and
 * reflection settings, to the shaders as global values. Lights join a shared ordered list when
 * enabled and leave it when disabled. PublishLighting reads that list and the static settings anew
 * at each call, so a change reaches the shaders with the next call.
 */
#include "engine/graphics/lighting.h"

#include "engine/base/describe.h"
#include "engine/graphics/shader_globals.h"
#include "engine/scene/transform.h"

namespace kv {
namespace {

// How bright red, green and blue look to the eye.
const Vector3 kLuminanceWeights{0.2126F, 0.7152F, 0.0722F};

OrderedList<Light> enabledLights;

// The intensity multiplies the three colour channels alone; the fourth value is 1 whatever the
// colour's alpha.
Vector4 Scaled(Color color, float intensity) { return {Vector3(ToVector(color)) * intensity, 1}; }

void PublishLight(const Light* light) {
  static const int kDirection = PropertyId("_LightDirection");
  static const int kColor = PropertyId("_LightColor");
  // Points from a surface towards the light, hence the minus. Without a light, both globals still
  // get values: up, and black.
  ShaderGlobals::Set(kDirection, Vector4(light ? -light->GetTransform().Forward() : kUp, 0));
  ShaderGlobals::Set(kColor, light ? Scaled(light->color, light->intensity) : ToVector(kBlack));
}

void PublishAmbient() {
  static const int kSky = PropertyId("_AmbientSkyColor");
  static const int kEquator = PropertyId("_AmbientEquatorColor");
  static const int kGround = PropertyId("_AmbientGroundColor");
  const float intensity = RenderSettings::ambientIntensity;
  ShaderGlobals::Set(kSky, Scaled(RenderSettings::ambientSkyColor, intensity));
  ShaderGlobals::Set(kEquator, Scaled(RenderSettings::ambientEquatorColor, intensity));
  ShaderGlobals::Set(kGround, Scaled(RenderSettings::ambientGroundColor, intensity));
}

void PublishFog() {
  static const int kColor = PropertyId("_FogColor");
  static const int kRange = PropertyId("_FogRange");
  ShaderGlobals::Set(kColor, ToVector(RenderSettings::fogColor));
  // Where it starts, where it ends, and whether there is any.
  ShaderGlobals::Set(kRange,
                     Vector4(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                             RenderSettings::fog ? 1 : 0, 0));
}

void PublishReflection() {
  static const int kMap = PropertyId("_EnvironmentReflection");
  static const int kIntensity = PropertyId("_EnvironmentReflectionIntensity");
  const bool custom = RenderSettings::defaultReflectionMode == DefaultReflectionMode::Custom &&
                      RenderSettings::customReflection;
  // Both globals are set in either case, so that going back from Custom to Skybox replaces the old
  // map and brings the intensity to 0.
  ShaderGlobals::Set(kMap, custom ? RenderSettings::customReflection : Handle<Texture>());
  ShaderGlobals::Set(kIntensity, custom ? RenderSettings::reflectionIntensity : 0.0F);
}

}  // namespace

const Type Light::kType = Describe<Light>("Engine.Light")
                              .Field<&Light::color>("color")
                              .Field<&Light::intensity>("intensity");

Light* Light::Brightest() {
  Light* brightest = nullptr;
  float most = 0;
  for (Light* light : enabledLights.Items()) {
    const Vector3 shine = Scaled(light->color, light->intensity);
    const float luminance = glm::dot(shine, kLuminanceWeights);
    // Strictly more, starting from 0: a black light is never chosen, and an equal one does not
    // displace the earlier. White at intensity 1 has luminance 1, pure green at 1.2 about 0.86, so
    // white wins.
    if (luminance > most) {
      most = luminance;
      brightest = light;
    }
  }
  return brightest;
}

void Light::OnEnable() { enabledLights.Append(*this, place_); }
void Light::OnDisable() { enabledLights.Remove(place_); }

void PublishLighting() {
  PublishLight(Light::Brightest());
  PublishAmbient();
  PublishFog();
  PublishReflection();
}

}  // namespace kv

/*
 * Holds a set of lighting, fog, sky and texture settings that can be copied whole or blended from
 * two others. CopyValueFrom takes over each described field as it is, while LerpSettings writes a
 * mix of two entries into this one. Numbers and colours move in a straight line, horizontal angles
 * take the shorter way round, and textures switch at once. Neither method hands anything to the
 * shaders; they change only the fields of this entry.
 */
#include "host/render/render_setting_entry.h"

#include <algorithm>
#include <cmath>

#include "engine/base/describe.h"

namespace kv {
namespace {

// In degrees, like the angles passed to BlendAngle.
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

// Does not limit t itself and relies on LerpSettings for that. From 10 to 20 at 0.25 it gives
// 12.5.
float Blend(float start, float end, float t) { return start + (end - start) * t; }

// Goes through vectors, so alpha is blended along with the other channels.
Color Blend(Color start, Color end, float t) {
  return ToColor(ToVector(start) + (ToVector(end) - ToVector(start)) * t);
}

Vector4 Blend(Vector4 start, Vector4 end, float t) { return start + (end - start) * t; }

// The shorter way round, so 170 to -170 passes 180; the result may lie outside -180 to 180.
float BlendAngle(float start, float end, float t) {
  // From 170 to -170 this is -340, which the next step turns into 20; halfway the result is 180,
  // and at the end 190, the same direction as -170.
  float difference = end - start;
  // Rounding down, not towards zero, brings negative differences into 0 to 360 too: -340 / 360
  // rounds down to -1, which adds one full turn.
  difference -= std::floor(difference / kFullTurn) * kFullTurn;
  // From 10 to 350 the difference of 340 becomes -20, so halfway is 0. A difference of exactly
  // half a turn is left positive: from 0, both 180 and -180 are reached by going up.
  if (difference > kHalfTurn) difference -= kFullTurn;
  return start + difference * t;
}

}  // namespace

// The same fields appear three times, here, in CopyValueFrom and in LerpSettings. A new setting
// has to be added to each of them, or it is not described, not copied or left at its old value by
// a blend.
const Type RenderSettingEntry::kType =
    Describe<RenderSettingEntry>("RenderSettingEntry")
        .Field<&RenderSettingEntry::actorMainLightScale>("actorMainLightScale")
        .Field<&RenderSettingEntry::actorMainLightIntensity>("actorMainLightIntensity")
        .Field<&RenderSettingEntry::actorSkyLightScale>("actorSkyLightScale")
        .Field<&RenderSettingEntry::actorEquatorLightScale>("actorEquatorLightScale")
        .Field<&RenderSettingEntry::actorGroundLightScale>("actorGroundLightScale")
        .Field<&RenderSettingEntry::rimLightHAngle>("rimLightHAngle")
        .Field<&RenderSettingEntry::rimLightVAngle>("rimLightVAngle")
        .Field<&RenderSettingEntry::rimLightIntensity>("rimLightIntensity")
        .Field<&RenderSettingEntry::rimLightRange>("rimLightRange")
        .Field<&RenderSettingEntry::rimLightColor>("rimLightColor")
        .Field<&RenderSettingEntry::matcapTexture>("matcapTexture")
        .Field<&RenderSettingEntry::matcapSkin>("matcapSkin")
        .Field<&RenderSettingEntry::matcapHair>("matcapHair")
        .Field<&RenderSettingEntry::matcapFabric>("matcapFabric")
        .Field<&RenderSettingEntry::matcapMetal>("matcapMetal")
        .Field<&RenderSettingEntry::matcapLeather>("matcapLeather")
        .Field<&RenderSettingEntry::dissolveTexture>("dissolveTexture")
        .Field<&RenderSettingEntry::actorEnvIntensity>("actorEnvIntensity")
        .Field<&RenderSettingEntry::mainLightColor>("mainLightColor")
        .Field<&RenderSettingEntry::mainLightIntensity>("mainLightIntensity")
        .Field<&RenderSettingEntry::mainLightHAngle>("mainLightHAngle")
        .Field<&RenderSettingEntry::mainLightVAngle>("mainLightVAngle")
        .Field<&RenderSettingEntry::ambientSkyColor>("ambientSkyColor")
        .Field<&RenderSettingEntry::ambientEquatorColor>("ambientEquatorColor")
        .Field<&RenderSettingEntry::ambientGroundColor>("ambientGroundColor")
        .Field<&RenderSettingEntry::ambientIntensity>("ambientIntensity")
        .Field<&RenderSettingEntry::fogColor>("fogColor")
        .Field<&RenderSettingEntry::fogStartDistance>("fogStartDistance")
        .Field<&RenderSettingEntry::fogEndDistance>("fogEndDistance")
        .Field<&RenderSettingEntry::heightFogStart>("heightFogStart")
        .Field<&RenderSettingEntry::heightFogEnd>("heightFogEnd")
        .Field<&RenderSettingEntry::heightFogColor>("heightFogColor")
        .Field<&RenderSettingEntry::heightFogWaveAmp>("heightFogWaveAmp")
        .Field<&RenderSettingEntry::heightFogWaveFreq>("heightFogWaveFreq")
        .Field<&RenderSettingEntry::heightFogWaveSpeed>("heightFogWaveSpeed")
        .Field<&RenderSettingEntry::skyTintColor>("skyTintColor")
        .Field<&RenderSettingEntry::skyExposure>("skyExposure")
        .Field<&RenderSettingEntry::skyRotation>("skyRotation");

// Plain assignment, field by field, with no limits applied. An angle that a blend left outside
// -180 to 180 is copied as it stands.
void RenderSettingEntry::CopyValueFrom(const RenderSettingEntry& target) {
  actorMainLightScale = target.actorMainLightScale;
  actorMainLightIntensity = target.actorMainLightIntensity;
  actorSkyLightScale = target.actorSkyLightScale;
  actorEquatorLightScale = target.actorEquatorLightScale;
  actorGroundLightScale = target.actorGroundLightScale;
  rimLightHAngle = target.rimLightHAngle;
  rimLightVAngle = target.rimLightVAngle;
  rimLightIntensity = target.rimLightIntensity;
  rimLightRange = target.rimLightRange;
  rimLightColor = target.rimLightColor;
  matcapTexture = target.matcapTexture;
  matcapSkin = target.matcapSkin;
  matcapHair = target.matcapHair;
  matcapFabric = target.matcapFabric;
  matcapMetal = target.matcapMetal;
  matcapLeather = target.matcapLeather;
  dissolveTexture = target.dissolveTexture;
  actorEnvIntensity = target.actorEnvIntensity;
  mainLightColor = target.mainLightColor;
  mainLightIntensity = target.mainLightIntensity;
  mainLightHAngle = target.mainLightHAngle;
  mainLightVAngle = target.mainLightVAngle;
  ambientSkyColor = target.ambientSkyColor;
  ambientEquatorColor = target.ambientEquatorColor;
  ambientGroundColor = target.ambientGroundColor;
  ambientIntensity = target.ambientIntensity;
  fogColor = target.fogColor;
  fogStartDistance = target.fogStartDistance;
  fogEndDistance = target.fogEndDistance;
  heightFogStart = target.heightFogStart;
  heightFogEnd = target.heightFogEnd;
  heightFogColor = target.heightFogColor;
  heightFogWaveAmp = target.heightFogWaveAmp;
  heightFogWaveFreq = target.heightFogWaveFreq;
  heightFogWaveSpeed = target.heightFogWaveSpeed;
  skyTintColor = target.skyTintColor;
  skyExposure = target.skyExposure;
  skyRotation = target.skyRotation;
}

// Each field depends only on the same field of start and end, so either may be this very entry.
// For a transition over several frames start should still be a separate copy: from 0 to 100 with t
// at 0.5 each time, blending from the entry itself gives 50, then 75, then 87.5.
void RenderSettingEntry::LerpSettings(const RenderSettingEntry& start,
                                      const RenderSettingEntry& end, float t) {
  // A t past the end, such as 1.2 from a long frame, gives the end values and does not overshoot;
  // a negative one gives the start values.
  t = std::clamp(t, 0.0F, 1.0F);
  // The type of the field picks the overload of Blend, so numbers and colours are written alike
  // here.
  actorMainLightScale = Blend(start.actorMainLightScale, end.actorMainLightScale, t);
  actorSkyLightScale = Blend(start.actorSkyLightScale, end.actorSkyLightScale, t);
  actorEquatorLightScale = Blend(start.actorEquatorLightScale, end.actorEquatorLightScale, t);
  actorGroundLightScale = Blend(start.actorGroundLightScale, end.actorGroundLightScale, t);
  mainLightColor = Blend(start.mainLightColor, end.mainLightColor, t);
  rimLightColor = Blend(start.rimLightColor, end.rimLightColor, t);
  ambientSkyColor = Blend(start.ambientSkyColor, end.ambientSkyColor, t);
  ambientEquatorColor = Blend(start.ambientEquatorColor, end.ambientEquatorColor, t);
  ambientGroundColor = Blend(start.ambientGroundColor, end.ambientGroundColor, t);
  fogColor = Blend(start.fogColor, end.fogColor, t);
  heightFogColor = Blend(start.heightFogColor, end.heightFogColor, t);
  skyTintColor = Blend(start.skyTintColor, end.skyTintColor, t);

  actorMainLightIntensity = Blend(start.actorMainLightIntensity, end.actorMainLightIntensity, t);
  actorEnvIntensity = Blend(start.actorEnvIntensity, end.actorEnvIntensity, t);
  // Blended apart from its colour, so the product of the two does not move in a straight line:
  // from 1 times 1 to 3 times 3, halfway is 2 times 2 = 4, not 5.
  mainLightIntensity = Blend(start.mainLightIntensity, end.mainLightIntensity, t);
  // Vertical angles take the plain blend without wrapping: from -30 to 50, halfway is 10.
  mainLightVAngle = Blend(start.mainLightVAngle, end.mainLightVAngle, t);
  rimLightVAngle = Blend(start.rimLightVAngle, end.rimLightVAngle, t);
  rimLightIntensity = Blend(start.rimLightIntensity, end.rimLightIntensity, t);
  rimLightRange = Blend(start.rimLightRange, end.rimLightRange, t);
  ambientIntensity = Blend(start.ambientIntensity, end.ambientIntensity, t);
  // When start lies before end in both entries, it does so in the blend as well: 10 to 50 and 30
  // to 100 give 20 to 75 halfway.
  fogStartDistance = Blend(start.fogStartDistance, end.fogStartDistance, t);
  fogEndDistance = Blend(start.fogEndDistance, end.fogEndDistance, t);
  heightFogStart = Blend(start.heightFogStart, end.heightFogStart, t);
  heightFogEnd = Blend(start.heightFogEnd, end.heightFogEnd, t);
  skyExposure = Blend(start.skyExposure, end.skyExposure, t);
  skyRotation = Blend(start.skyRotation, end.skyRotation, t);

  // Horizontal angles wrap: from 350 to 10, halfway is 360 and the end is 370. Code that compares
  // the result with the end entry's angle must allow for whole turns.
  mainLightHAngle = BlendAngle(start.mainLightHAngle, end.mainLightHAngle, t);
  rimLightHAngle = BlendAngle(start.rimLightHAngle, end.rimLightHAngle, t);

  heightFogWaveAmp = Blend(start.heightFogWaveAmp, end.heightFogWaveAmp, t);
  heightFogWaveFreq = Blend(start.heightFogWaveFreq, end.heightFogWaveFreq, t);
  heightFogWaveSpeed = Blend(start.heightFogWaveSpeed, end.heightFogWaveSpeed, t);

  // Textures are not mixed but taken from end whatever t is. Even at t = 0 the entry has the
  // numbers of start with the textures of end, so a transition shows the new textures from its
  // first step.
  matcapTexture = end.matcapTexture;
  matcapSkin = end.matcapSkin;
  matcapHair = end.matcapHair;
  matcapFabric = end.matcapFabric;
  matcapMetal = end.matcapMetal;
  matcapLeather = end.matcapLeather;
  dissolveTexture = end.dissolveTexture;
}

}  // namespace kv

/*
 * Checks a lighting preset in its three uses: blending two presets, applying one to the scene, and
 * capturing one from it. Applying spreads the fields over the primary light, the static
 * RenderSettings, the manager's static actor lights, the sky material and the shader globals;
 * capturing reads the light, the RenderSettings, the manager and the sky. The blend test needs no
 * scene, while the others share a fixture with a manager, its light and a sky.
 */
#include "host/render/render_setting_entry.h"

#include "engine/assets/resources.h"
#include "engine/graphics/shader_globals.h"
#include "engine/scene/scene_object.h"
#include "host/render/render_globals.h"
#include "host/render/scene_lighting_manager.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

Vector4 Global(int id) { return ShaderGlobals::Values().Get<Vector4>(id); }
float GlobalFloat(int id) { return ShaderGlobals::Values().Get<float>(id); }
Texture* GlobalTexture(int id) { return ShaderGlobals::Values().Get<Handle<Texture>>(id).Get(); }

TEST(RenderSettingEntry, BlendsTheShorterWayRoundAndTakesTexturesFromTheEnd) {
  RenderSettingEntry start;
  RenderSettingEntry end;
  // The two angles lie 20 degrees apart across the half turn, but 340 apart as plain numbers, so a
  // plain blend would swing the light the long way round.
  start.mainLightHAngle = 170;
  end.mainLightHAngle = -170;
  start.rimLightHAngle = -90;
  end.rimLightHAngle = 0;
  start.mainLightVAngle = 40;
  end.mainLightVAngle = 50;
  start.skyRotation = 350;
  end.skyRotation = 10;
  start.fogColor = kRed;
  end.fogColor = kBlue;
  end.heightFogWaveAmp = {1, 2, 3, 4};
  // Set at the start and empty at the end: the blend must come out empty, even at t = 0.
  start.matcapSkin = MakeCounted<Texture2D>(1, 1);
  const auto texture = MakeCounted<Texture2D>(1, 1);
  end.matcapHair = texture;

  // With t held to 0..1, the main angle is 170 + 20 * t, giving 180 halfway and 190 at the end.
  // The sky is 350 - 340 * t, giving 180 halfway.
  const struct {
    float t;
    float mainH;
    float rimH;
    float mainV;
    float sky;
    Color fog;
    float waveY;
  } kCases[] = {
      {0.5F, 180, -45, 45, 180, {0.5F, 0, 0.5F, 1}, 1},
      {1.2F, 190, 0, 50, 10, kBlue, 2},  // a whole turn from -170, where a fade may end
      {0, 170, -90, 40, 350, kRed, 0},
      {-1, 170, -90, 40, 350, kRed, 0},
  };
  // One object serves all cases, so a field that a blend failed to write would show the value of
  // the case before.
  RenderSettingEntry blend;
  for (const auto& c : kCases) {
    blend.LerpSettings(start, end, c.t);
    EXPECT_FLOAT_EQ(blend.mainLightHAngle, c.mainH) << c.t;
    EXPECT_FLOAT_EQ(blend.rimLightHAngle, c.rimH) << c.t;
    EXPECT_FLOAT_EQ(blend.mainLightVAngle, c.mainV) << c.t;
    EXPECT_FLOAT_EQ(blend.skyRotation, c.sky) << c.t;  // a plain number, not an angle
    EXPECT_THAT(blend.fogColor, IsColor(c.fog)) << c.t;
    EXPECT_FLOAT_EQ(blend.heightFogWaveAmp.y, c.waveY) << c.t;
    EXPECT_FALSE(blend.matcapSkin) << c.t;
    EXPECT_EQ(blend.matcapHair, texture) << c.t;
  }

  // A preset may blend into itself.
  start.LerpSettings(start, end, 0.5F);
  // The target is also the start, so a field's old value has to be read before it is overwritten:
  // 40 and 50 give 45.
  EXPECT_FLOAT_EQ(start.mainLightVAngle, 45);
  RenderSettingEntry copy(start);
  EXPECT_FLOAT_EQ(copy.mainLightVAngle, 45);
  EXPECT_EQ(copy.matcapHair, texture);
}

// The scene's manager with its primary light, and a sky.
class Presets : public Engine {
 protected:
  Presets() {
    // The primary light is found by its name below the manager; a later test renames it to take it
    // away.
    lightObject.GetTransform().SetParent(&managerObject.GetTransform());
    light.GetTransform().SetEulerAngles({10, 20, 0});
    manager.SkyboxMaterial(sky);
  }

  // Members are initialised in the order declared, so both objects exist before components are
  // added to them.
  SceneObject& managerObject = SceneObject::Create("lighting");
  SceneObject& lightObject = SceneObject::Create("primaryLight");
  Light& light = lightObject.AddComponent<Light>();
  SceneLightingManager& manager = managerObject.AddComponent<SceneLightingManager>();
  Handle<Material> sky = MakeCounted<Material>(Shader::Find("Engine/Skybox"));
};

TEST_F(Presets, ApplyingSetsTheSceneTheLightTheSkyAndTheGlobals) {
  RenderSettingEntry preset;
  preset.actorMainLightScale = {0.5F, 0.5F, 0.5F, 1};
  preset.actorMainLightIntensity = 2;
  preset.actorGroundLightScale = {1, 0, 0, 0.5F};
  preset.actorEnvIntensity = 3;
  preset.mainLightColor = kRed;
  preset.mainLightIntensity = 0.25F;
  preset.mainLightHAngle = 90;
  preset.mainLightVAngle = -45;
  preset.ambientEquatorColor = kGreen;
  preset.ambientIntensity = 0.75F;
  preset.fogEndDistance = 150;
  preset.rimLightColor = {1, 0.5F, 0, 1};
  preset.rimLightIntensity = 2;
  preset.rimLightHAngle = 180;
  preset.rimLightVAngle = 0;
  preset.skyTintColor = kBlue;
  preset.skyExposure = 1.5F;
  preset.skyRotation = 30;
  // Fills the slot first, so that the check for an empty one proves that applying cleared it.
  ShaderGlobals::Set(RenderGlobals::_GMatCap0, MakeCounted<Texture2D>(1, 1));
  preset.ApplyToScene();

  // The scale times its intensity, w included: 0.5 * 2 = 1 and 1 * 2 = 2. The ground light uses
  // the environment intensity instead, so 0.5 * 3 = 1.5 in its w.
  EXPECT_EQ(SceneLightingManager::s_actorMainLight, Vector4(1, 1, 1, 2));
  EXPECT_EQ(SceneLightingManager::s_actorGroundLight, Vector4(3, 0, 0, 1.5F));
  EXPECT_EQ(light.color, kRed);
  EXPECT_EQ(light.intensity, 0.25F);
  // The horizontal angle turns about the y axis from +z, so 90 faces +x; a negative vertical angle
  // points down. Both parts are cos 45 = 0.70711.
  EXPECT_THAT(light.GetTransform().Forward(), IsNear({0.70711F, -0.70711F, 0}));
  EXPECT_EQ(RenderSettings::ambientEquatorColor, kGreen);
  EXPECT_EQ(RenderSettings::ambientIntensity, 0.75F);
  // The ambient intensity also scales the lightmaps, so one field feeds two places.
  EXPECT_EQ(GlobalFloat(RenderGlobals::_LightMapIntensity), 0.75F);
  EXPECT_EQ(RenderSettings::fogEndDistance, 150);
  EXPECT_EQ(GlobalFloat(RenderGlobals::_FogEnd), 150);
  // The height fog's defaults run from -15 down to -30.
  EXPECT_THAT(Vector3(Global(RenderGlobals::_HeightFogParams)), IsNear({0.0666667F, 2, 0}));
  // The fog parameters above are 1 / (30 - 15) = 0.0666667 and 30 / 15 = 2. Height times the first
  // plus the second is 1 at -15 and 0 at -30.
  EXPECT_EQ(Global(RenderGlobals::_HeightFogWaveFreq), Vector4(0.01F, 0, 0.01F, 0));
  // Colour times intensity, w included: 0.5 * 2 = 1 in green.
  EXPECT_EQ(Global(PropertyId("_RimColor")), Vector4(2, 1, 0, 2));
  // Unlike the main light's global direction, this one follows the angles without being reversed:
  // a half turn from +z is -z.
  EXPECT_THAT(Vector3(Global(RenderGlobals::_RimLightDirection)), IsNear({0, 0, -1}));
  EXPECT_EQ(GlobalTexture(RenderGlobals::_GMatCap0), nullptr);  // an empty field clears it
  EXPECT_EQ(sky->GetColor(RenderGlobals::_Tint), kBlue);
  EXPECT_EQ(sky->GetFloat(RenderGlobals::_Exposure), 1.5F);
  EXPECT_EQ(sky->GetFloat(RenderGlobals::_Rotation), 30);
}

TEST_F(Presets, CapturingTheSceneAndApplyingItLeavesTheLightAsItWas) {
  light.color = kGreen;
  light.intensity = 3;
  const Vector3 forward = light.GetTransform().Forward();
  RenderSettings::ambientGroundColor = kBlue;
  RenderSettings::fogStartDistance = 7;
  manager.actorEnvIntensity = 4;
  manager.heightFogEnd = -80;
  sky->SetColor(RenderGlobals::_Tint, kRed);
  sky->SetFloat(RenderGlobals::_Exposure, 0.5F);

  RenderSettingEntry preset;
  // The rim light has no counterpart in the scene, so a capture must leave this field as it was.
  preset.rimLightRange = 5;
  preset.CopyValueFromScene();
  EXPECT_EQ(preset.mainLightColor, kGreen);
  EXPECT_EQ(preset.mainLightIntensity, 3);
  EXPECT_NEAR(preset.mainLightHAngle, 20, 1e-3);
  // A pitch of 10 degrees looks down, while the preset counts upwards as positive, hence the
  // changed sign.
  EXPECT_NEAR(preset.mainLightVAngle, -10, 1e-3);
  EXPECT_EQ(preset.ambientGroundColor, kBlue);
  EXPECT_EQ(preset.fogStartDistance, 7);
  EXPECT_EQ(preset.actorEnvIntensity, 4);
  EXPECT_EQ(preset.heightFogEnd, -80);
  EXPECT_EQ(preset.skyTintColor, kRed);
  EXPECT_EQ(preset.skyExposure, 0.5F);
  EXPECT_EQ(preset.rimLightRange, 5);  // not the scene's

  // Turns the light elsewhere, so that only applying the preset can bring the old direction back.
  light.GetTransform().SetEulerAngles({70, -100, 0});
  preset.ApplyToScene();
  EXPECT_THAT(light.GetTransform().Forward(), IsNear(forward));
}

TEST_F(Presets, TheStockSkyIsNotCaptured) {
  manager.SkyboxMaterial(Resources::Load<Material>("materials/Default-Skybox"));
  RenderSettingEntry preset;
  preset.skyExposure = 2;
  preset.CopyValueFromScene();
  // The sky fields keep what the preset held before the capture.
  EXPECT_EQ(preset.skyExposure, 2);
}

TEST_F(Presets, WithoutAPrimaryLightTheRestStillApplies) {
  lightObject.SetName("sun");
  RenderSettingEntry preset;
  preset.mainLightIntensity = 9;
  preset.ambientSkyColor = kRed;
  preset.ApplyToScene();
  // The renamed light keeps its default intensity instead of taking the preset's 9.
  EXPECT_EQ(light.intensity, 1);
  EXPECT_EQ(RenderSettings::ambientSkyColor, kRed);
}

}  // namespace
}  // namespace kv

/*
 * Covers rendering helpers that can be checked without drawing: property ids, the choice of a
 * lower-detail shader, colour conversion, keyword comparison, and presets taken from or applied to
 * a scene. The plain tests build their materials by hand. Those on the engine fixture add a
 * lighting manager and go through the static RenderSettings, which presets are both read from and
 * written to.
 */
#include "host/render/render_globals.h"

#include "engine/scene/scene_object.h"
#include "host/render/scene_lighting_manager.h"
#include "host/render/scene_render_utils.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

TEST(RenderGlobals, IdsAreThoseOfTheirNames) {
  EXPECT_EQ(PropertyName(RenderGlobals::_RimLightColor), "_RimColor");
  EXPECT_EQ(PropertyName(RenderGlobals::_LightMap_ST), "_LightMap_ST");
  EXPECT_EQ(PropertyName(RenderGlobals::_LightMapIntensity), "_LightMapIntensity");
  EXPECT_EQ(RenderGlobals::defaultLODDistance[14], 0.8F);
}

TEST(RenderGlobals, TheLowerDetailShaderIsLookedUpByName) {
  const auto environment = MakeCounted<Material>(Shader::Find("KvGeneral/Standard Environment"));
  EXPECT_FALSE(RenderGlobals::GetLODShader(*environment));  // none of the LOD name is built in
  auto lower = MakeCounted<Shader>(R"(#pragma name "KvGeneral LOD/Standard Environment LOD")");
  lower->SetName("KvGeneral LOD/Standard Environment LOD");
  // The LOD name puts " LOD" after both the folder and the shader's own name. The same call found
  // nothing above, so a miss must not be remembered.
  EXPECT_EQ(RenderGlobals::GetLODShader(*environment), lower);
  // A shader outside that family stands in for itself instead of giving none.
  const auto plain = MakeCounted<Material>(Shader::Find("Engine/Lit"));
  EXPECT_EQ(RenderGlobals::GetLODShader(*plain).Get(), plain->GetShader());
}

TEST(RenderUtils, ConvertsBetweenLinearAndGammaAndFindsKeywords) {
  // The sRGB curve: 1.055 * 0.5^(1/2.4) - 0.055 = 0.735357. At 0 the same formula would give
  // -0.055, so the result has to be held at 0.
  EXPECT_NEAR(RenderUtils::LinearToGamma(0.5F), 0.735357F, 1e-5);
  EXPECT_EQ(RenderUtils::LinearToGamma(0), 0);
  // The exact sRGB curve gives about 0.21404 here, outside the tolerance. The expected value is
  // that of the cubic x * (x * (x * 0.305306 + 0.682171) + 0.012523).
  EXPECT_NEAR(RenderUtils::GammaToLinear(0.5F), 0.214967F, 1e-5);
  EXPECT_NEAR(RenderUtils::GammaToLinear(1), 1, 1e-4);

  Material material;
  material.EnableKeyword("LIGHTMAP_ON");
  EXPECT_TRUE(RenderUtils::IsKeyWordActive(material, "LIGHTMAP_ON"));
  // A keyword has to match whole; the start of an enabled one does not count.
  EXPECT_FALSE(RenderUtils::IsKeyWordActive(material, "LIGHTMAP"));
}

TEST(SceneRenderUtils, ComparesTheKeywordsOfTwoMaterials) {
  Material a;
  Material b;
  EXPECT_TRUE(SceneRenderUtils::IsKeywordsTheSame(nullptr, nullptr));
  EXPECT_FALSE(SceneRenderUtils::IsKeywordsTheSame(&a, nullptr));
  EXPECT_TRUE(SceneRenderUtils::IsKeywordsTheSame(&a, &b));
  a.EnableKeyword("A");
  EXPECT_FALSE(SceneRenderUtils::IsKeywordsTheSame(&a, &b));
  b.EnableKeyword("B");
  // Both now have one keyword, so comparing the counts alone would not be enough.
  EXPECT_FALSE(SceneRenderUtils::IsKeywordsTheSame(&a, &b));
  a.EnableKeyword("B");
  b.EnableKeyword("A");
  EXPECT_TRUE(SceneRenderUtils::IsKeywordsTheSame(&a, &b));  // in any order
}

class SceneRender : public Engine {};

TEST_F(SceneRender, APresetFromTheSceneTakesItsFogAmbientLightAndHeightFog) {
  RenderSettings::fogColor = kBlack;
  RenderSettings::ambientIntensity = 0.5F;
  // Without a manager in the scene the height fog keeps the preset's default.
  EXPECT_EQ(SceneRenderUtils::CreateRenderSettingFromScene()->heightFogStart, -15);
  auto& manager = SceneObject::Create("lighting").AddComponent<SceneLightingManager>();
  manager.heightFogStart = -100;
  const auto preset = SceneRenderUtils::CreateRenderSettingFromScene();
  EXPECT_EQ(preset->fogColor, kBlack);
  EXPECT_EQ(preset->ambientIntensity, 0.5F);
  EXPECT_EQ(preset->heightFogStart, -100);
  EXPECT_EQ(preset->mainLightIntensity, 1);  // the rest at the defaults
}

TEST_F(SceneRender, TheManagersSettersChangeAndApplyTheScenesPreset) {
  SceneObject& lighting = SceneObject::Create("lighting");
  auto& manager = lighting.AddComponent<SceneLightingManager>();
  SceneObject& sun = SceneObject::Create("primaryLight");
  // The light joins after the manager was added, so a lookup made only at that moment would miss
  // it.
  sun.GetTransform().SetParent(&lighting.GetTransform());
  const Light& light = sun.AddComponent<Light>();
  // No frame is stepped in this test: the setters must store the value and apply it within the
  // call.
  manager.SetAmbientColors(kRed, kGreen, kBlack, 2);
  EXPECT_EQ(RenderSettings::ambientSkyColor, kRed);
  EXPECT_EQ(RenderSettings::ambientEquatorColor, kGreen);
  EXPECT_EQ(manager.sceneSetting->ambientIntensity, 2);
  manager.SetPrimaryLightIntensity(0.25F);
  EXPECT_EQ(light.intensity, 0.25F);
  EXPECT_EQ(SceneLightingManager::s_currentSetting->mainLightIntensity, 1);  // not the fades'
}

}  // namespace
}  // namespace kv

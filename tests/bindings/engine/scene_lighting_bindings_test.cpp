/*
 * Sets lighting, quality and particles from Lua and reads the results back, through the C++
 * statics or through the script. RenderSettings and QualitySettings are static, so what a test
 * writes there is not tied to its script.
 */
#include "engine/graphics/lighting.h"
#include "engine/graphics/quality_settings.h"
#include "support/game.h"

namespace kv {
namespace {

class LightingBindings : public Game {};

TEST_F(LightingBindings, ScriptsSetTheFogTheSkyAndTheQuality) {
  Run(R"(
    local S = Engine.RenderSettings
    S.fog, S.fogStartDistance, S.fogEndDistance = true, 5, 50
    S.skybox = Engine.Resources.Load('materials/Default-Skybox')
    S.defaultReflectionMode = Engine.DefaultReflectionMode.Custom
    Engine.QualitySettings.SetQualityLevel(5))");
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogEndDistance, 50);
  EXPECT_EQ(RenderSettings::skybox->Name(), "Default-Skybox");
  EXPECT_EQ(RenderSettings::defaultReflectionMode, DefaultReflectionMode::Custom);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  EXPECT_THAT(ErrorOf("Engine.QualitySettings.SetQualityLevel(6)"),
              HasSubstr("there is no quality level 6; they run from 0 to 5"));
  // The refused level leaves the earlier one in place.
  EXPECT_EQ(Eval<int>("Engine.QualitySettings.GetQualityLevel()"), 5);
  // The static would otherwise hold on to the material after the test.
  RenderSettings::skybox = nullptr;
}

TEST_F(LightingBindings, ScriptsGiveACameraItsSkyAndWatchParticles) {
  Run(R"(
    sky = Engine.SceneObject('eye'):AddComponent(Engine.Skybox)
    sky.material = Engine.Resources.Load('materials/Default-Skybox')
    sparks = Engine.SceneObject('sparks'):AddComponent(Engine.ParticleSystem)
    sparks.rateOverTime = 60)");
  Step(30);
  EXPECT_EQ(Eval<std::string>("sky.material.name"), "Default-Skybox");
  // Sixty a second over 30 frames of 1/60 s makes 30, with none yet expired.
  EXPECT_EQ(Eval<int>("sparks.particleCount"), 30);
  Run("sparks:Clear()");
  EXPECT_EQ(Eval<int>("sparks.particleCount"), 0);
}

}  // namespace
}  // namespace kv

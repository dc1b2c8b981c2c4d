/*
 * Checks how a light's present state, set against the colour recorded at baking, becomes shader
 * globals. The fixture builds the light and its component, Step runs frames, and the tests read
 * the globals back. The globals outlive a single test, so the fixture clears the decode colour
 * before each one.
 */
#include "host/render/lightmap_main_light.h"

#include "engine/graphics/shader_globals.h"
#include "engine/scene/scene_object.h"
#include "host/render/render_globals.h"
#include "host/render/scene_lighting_manager.h"
#include "support/engine.h"

namespace kv {
namespace {

Vector4 Global(int id) { return ShaderGlobals::Values().Get<Vector4>(id); }

// A white light of intensity 1.5, as baked, pointing straight down.
class MainLight : public Engine {
 protected:
  MainLight() {
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    light.intensity = 1.5F;
    main.bakedLightColor = {1.5F, 1.5F, 1.5F};
    ShaderGlobals::Set(RenderGlobals::_LightmapDecodeColor, Vector4());
  }

  SceneObject& sun = SceneObject::Create("sun");
  Light& light = sun.AddComponent<Light>();
  LightmapMainLight& main = sun.AddComponent<LightmapMainLight>();
};

TEST_F(MainLight, StartsAFrameLateAndThenHandsTheLightOverEachFrame) {
  EXPECT_EQ(LightmapMainLight::instance.Get(), &main);
  Step();  // it finds its light
  EXPECT_EQ(Global(RenderGlobals::_LightmapDecodeColor), Vector4());
  Step();
  // Twice the light's colour times intensity, divided by the baked colour: 2 * 1.5 / 1.5 = 2. The
  // direction checked next points towards the light, against its forward.
  EXPECT_EQ(Global(RenderGlobals::_LightmapDecodeColor), Vector4(2, 2, 2, 1));
  EXPECT_THAT(Vector3(Global(RenderGlobals::_MainLightDirection)), IsNear({0, 1, 0}));
  EXPECT_EQ(Global(RenderGlobals::_MainLightColor), Vector4(1.5F, 1.5F, 1.5F, 1.5F));

  light.intensity = 0.75F;
  light.color = {1, 0.5F, 1, 1};
  Step();
  // 2 * 0.75 / 1.5 = 1, and the light's colour halves green.
  EXPECT_EQ(Global(RenderGlobals::_LightmapDecodeColor), Vector4(1, 0.5F, 1, 1));

  // The actor lights of the preset, with the scene's ambient colours.
  SceneLightingManager::s_actorMainLight = {0.5F, 0.5F, 0.5F, 1};
  SceneLightingManager::s_actorEquatorLight = {1, 2, 3, 4};
  RenderSettings::ambientEquatorColor = {0.5F, 0.25F, 1, 1};
  RenderSettings::ambientIntensity = 2;
  light.color = kWhite;
  light.intensity = 2;
  Step();
  // The light's 2 times the actor scale: 2 * 0.5 = 1, and 2 * 1 = 2 in w.
  EXPECT_EQ(Global(RenderGlobals::_VMainLightColor), Vector4(1, 1, 1, 2));
  // Actor light times ambient colour times ambient intensity, w included: 2 * 0.25 * 2 = 1 in y, 4
  // * 1 * 2 = 8 in w.
  EXPECT_EQ(Global(RenderGlobals::_VEquatorLight), Vector4(1, 1, 6, 8));
  EXPECT_THAT(Vector3(Global(RenderGlobals::_VMainLightDirection)), IsNear({0, 1, 0}));
  EXPECT_EQ(LightmapMainLight::s_MainLightColor, Vector4(2, 2, 2, 2));
}

TEST_F(MainLight, WithoutALightItSetsNothing) {
  light.DestroyImmediate();
  Step(3);
  EXPECT_EQ(Global(RenderGlobals::_LightmapDecodeColor), Vector4());
}

TEST_F(MainLight, RecordsTheLightAsBaked) {
  Step();
  light.color = {1, 0.5F, 0, 1};
  light.intensity = 4;
  main.RecordLightColor();
  EXPECT_EQ(main.bakedLightColor, Vector3(4, 2, 0));
}

}  // namespace
}  // namespace kv

#include "host/render/scene_lighting_manager.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/lightmaps.h"
#include "engine/graphics/shader_globals.h"
#include "engine/graphics/skybox.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "host/render/render_globals.h"
#include "host/render/render_setting_zone.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

// A scene preset whose ambient light is white, and two zones along z: "dusk", black and two seconds
// in, one out, and "flash", red and at once. "hero" is what the zones look for. The camera sees a
// quad lit by the ambient light alone.
constexpr std::string_view kScene = R"({"objects": [
  {"name": "lighting", "components": [{"type": "SceneLightingManager", "isActive": %s,
    "sceneSetting": %s, "lightmaps": [{"lightmapFar": {"asset": "textures/far.png"}}]}],
   "children": [{"name": "primaryLight", "components": [{"type": "Light"}]}]},
  {"name": "hero", "position": [0, 0, -50], "components": [{"type": "SphereCollider"}]},
  {"name": "dusk", "components": [{"type": "BoxCollider", "size": [10, 10, 10], "isTrigger": true},
    {"type": "RenderSettingZone", "fadeInTime": 2, "fadeOutTime": 1, "target": {"object": "hero"},
     "zoneSetting": %s}]},
  {"name": "flash", "position": [0, 0, 20], "components": [
    {"type": "BoxCollider", "size": [10, 10, 10], "isTrigger": true},
    {"type": "RenderSettingZone", "target": {"object": "hero"}, "zoneSetting": %s}]},
  {"name": "camera", "tag": "MainCamera", "position": [0, 100, -5], "components": [
    {"type": "Camera", "orthographic": true, "orthographicSize": 0.5}]},
  {"name": "wall", "position": [0, 100, 0], "components": [
    {"type": "MeshFilter", "mesh": {"asset": "meshes/quad.mesh"}},
    {"type": "MeshRenderer", "materials": [{"asset": "wall.mat"}]}]}]})";

std::string Preset(std::string_view ambient) {
  return fmt::format(R"({{"ambientSkyColor": "{0}", "ambientEquatorColor": "{0}",
    "ambientGroundColor": "{0}", "mainLightIntensity": 0}})",
                     ambient);
}

class Lighting : public Game {
 protected:
  void SetUp() override {
    Screen::SetSize(16, 16);
    Time::SetFixedDeltaTime(1.0F / 60);  // a physics step in every frame
    folder.Write("resources/textures/far.png", AsText(EncodePng(Image::Filled(1, 1, kWhite))));
    folder.Write("resources/wall.mat",
                 R"({"shader": {"asset": "shaders/standard_environment.shader"}})");
    Write("lit", "#ffffff", "#000000");
    Open();
  }

  void Write(std::string_view scene, std::string_view own, std::string_view dusk,
             bool isActive = true) {
    std::string text(kScene);
    for (const std::string& value :
         {std::string(isActive ? "true" : "false"), Preset(own), Preset(dusk), Preset("#ff0000")}) {
      text.replace(text.find("%s"), 2, value);
    }
    folder.Write(fmt::format("scenes/{}.scene", scene), text);
  }

  static void Load(std::string_view scene) {
    Scenes::LoadNow(scene);
    Step();
  }
  // Steps the frame in which the hero is first told it stays in the zone, whose first blend runs.
  static void Enter(std::string_view zone) {
    Move(SceneObject::Find(zone)->GetTransform().Position());
  }
  static void Leave() { Move({0, 0, -50}); }
  static void Move(Vector3 to) {
    SceneObject::Find("hero")->GetTransform().SetPosition(to);
    Step(2);
  }

  static float Sky() { return RenderSettings::ambientSkyColor.g; }
  static Color Wall() { return Gpu::ReadPixels(nullptr).GetPixel(8, 8); }
};

TEST_F(Lighting, CreationAppliesThePresetAndInstallsTheLightmaps) {
  RenderSettings::ambientSkyColor = kBlack;
  Load("lit");
  EXPECT_EQ(Sky(), 1);
  EXPECT_EQ(SceneLightingManager::s_primaryLight(),
            SceneObject::Find("primaryLight")->GetComponent<Light>());
  ASSERT_EQ(LightmapSettings::lightmaps.size(), 1);
  EXPECT_EQ(LightmapSettings::lightmaps[0].lightmapColor->Name(), "far");
  EXPECT_EQ(ShaderGlobals::Values().Get<Vector4>(RenderGlobals::_LightmapDecodeColor),
            Vector4(2, 2, 2, 1));
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::defaultReflectionMode, DefaultReflectionMode::Custom);
}

TEST_F(Lighting, AZoneFadesInOverItsTimeAndTheStayAsksNoMore) {
  Load("lit");
  Enter("dusk");
  EXPECT_NEAR(Sky(), 1 - 1.0 / 120, 1e-5);
  Step(59);
  EXPECT_NEAR(Sky(), 0.5, 1e-5);
  Step(59);
  EXPECT_NEAR(Sky(), 1.0 / 120, 1e-5);
  Step();
  EXPECT_NEAR(Sky(), 0, 1e-5);
  // The step whose time reaches the length, one later for the rounding of the sum of the frames'
  // times, applies the zone's preset exactly, and it stays.
  Step(30);
  EXPECT_EQ(Sky(), 0);
}

TEST_F(Lighting, LeavingHalfwayFadesBackFromWhatIsShown) {
  Load("lit");
  Enter("dusk");
  Step(59);
  EXPECT_NEAR(Sky(), 0.5, 1e-5);
  Leave();  // two steps of the fade out, which lasts a second
  EXPECT_NEAR(Sky(), 0.5 + 0.5 * 2 / 60, 1e-5);
  Step(58);
  EXPECT_NEAR(Sky(), 1, 1e-5);
}

TEST_F(Lighting, AZoneWithoutAFadeTimeAppliesItsPresetAtOnce) {
  Load("lit");
  Enter("flash");
  EXPECT_EQ(RenderSettings::ambientSkyColor, kRed);
  Leave();
  EXPECT_EQ(Sky(), 1);  // the scene's own fade-out time is 0 as well
  EXPECT_EQ(RenderSettings::ambientSkyColor, kWhite);
}

TEST_F(Lighting, TheFirstFadeInASceneStartsFromThatScenesPreset) {
  Load("lit");
  Enter("dusk");
  Step(120);
  EXPECT_EQ(Sky(), 0);

  Write("second", "#00ff00", "#000000");
  Load("second");
  EXPECT_EQ(Sky(), 1);
  Enter("dusk");
  Step(59);
  EXPECT_NEAR(Sky(), 0.5, 1e-5);  // not 0, where the last scene's fade ended
}

TEST_F(Lighting, DisablingTheZoneOfTheLastFadeInFadesBack) {
  Load("lit");
  auto& dusk = *SceneObject::Find("dusk")->GetComponent<RenderSettingZone>();
  auto& flash = *SceneObject::Find("flash")->GetComponent<RenderSettingZone>();
  flash.SetEnabled(false);
  Step(10);
  EXPECT_EQ(Sky(), 1);  // it never held the hero

  Enter("dusk");
  Step(119);
  dusk.SetEnabled(false);
  Step(30);
  EXPECT_NEAR(Sky(), 0.5, 1e-5);
  Step(30);
  EXPECT_NEAR(Sky(), 1, 1e-5);
}

TEST_F(Lighting, OverlappingZonesKeepRestartingTheirFades) {
  Load("lit");
  SceneObject::Find("flash")->GetTransform().SetPosition({});
  Enter("dusk");
  // Each step both zones report the stay, and the later one's preset wins at once.
  for (int i = 0; i < 5; ++i) {
    Step();
    EXPECT_EQ(RenderSettings::ambientSkyColor, kRed);
  }
}

TEST_F(Lighting, AnInactiveManagerNeitherAppliesNorFades) {
  Write("idle", "#ffffff", "#000000", /*isActive=*/false);
  RenderSettings::ambientSkyColor = kBlue;
  LightmapSettings::lightmaps.clear();
  Load("idle");
  Enter("dusk");
  Step(130);
  EXPECT_EQ(RenderSettings::ambientSkyColor, kBlue);
  EXPECT_EQ(LightmapSettings::lightmaps.size(), 1);
}

TEST_F(Lighting, TheInstanceIsTheManagerOfTheSceneNowLoaded) {
  Load("lit");
  SceneLightingManager* first = SceneLightingManager::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->GetSceneObject(), SceneObject::Find("lighting"));
  Write("second", "#00ff00", "#000000");
  Load("second");
  EXPECT_NE(SceneLightingManager::instance(), nullptr);
  EXPECT_EQ(&SceneLightingManager::instance()->GetSceneObject(), SceneObject::Find("lighting"));
  Scenes::LoadNow("start");
  Step();
  EXPECT_EQ(SceneLightingManager::instance(), nullptr);
  EXPECT_EQ(SceneLightingManager::s_primaryLight(), nullptr);
}

TEST_F(Lighting, TheMainCamerasSkyboxWinsOverTheScenes) {
  Load("lit");
  SceneLightingManager& manager = *SceneLightingManager::instance();
  const auto sceneSky = MakeCounted<Material>();
  const auto cameraSky = MakeCounted<Material>();
  RenderSettings::skybox = sceneSky;
  Camera::Main()->GetSceneObject().AddComponent<Skybox>().material = cameraSky;
  EXPECT_EQ(manager.SkyboxMaterial(), cameraSky.Get());
  Camera::Main()->GetSceneObject().GetComponent<Skybox>()->material = sceneSky;
  EXPECT_EQ(manager.SkyboxMaterial(), cameraSky.Get());  // it keeps what it found

  const auto chosen = MakeCounted<Material>();
  manager.SkyboxMaterial(chosen);
  EXPECT_EQ(RenderSettings::skybox, chosen);
  EXPECT_EQ(Camera::Main()->GetSceneObject().GetComponent<Skybox>()->material, chosen);
  RenderSettings::skybox = nullptr;
}

TEST_F(Lighting, TheWallFadesToTheZonesLight) {
  Load("lit");
  EXPECT_THAT(Wall(), IsColor(kWhite));
  Write("lit", "#ffffff", "#ff0000");
  Load("lit");
  Enter("dusk");
  Step(59);
  EXPECT_THAT(Wall(), IsColor({1, 0.5F, 0.5F, 1}));
  Step(60);
  EXPECT_THAT(Wall(), IsColor(kRed));
}

}  // namespace
}  // namespace kv

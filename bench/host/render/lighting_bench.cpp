// A lighting zone's fade, which blends and applies a preset in every frame.
#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/scene_object.h"
#include "host/render/render_setting_zone.h"
#include "host/render/scene_lighting_manager.h"

namespace kv::bench {
namespace {

constexpr int kFrames = 60;

// A manager with its primary light and a sky, a zone that fades for two seconds, the hero that the
// zone waits for, and a camera on a wall in the scenery shader.
SceneObject& BuildScene() {
  SceneObject& lighting = SceneObject::Create("lighting");
  lighting.SetActive(false);
  auto& manager = lighting.AddComponent<SceneLightingManager>();
  manager.isActive = true;
  manager.skyboxMaterial = MakeCounted<Material>(Shader::Find("Engine/Skybox"));
  SceneObject& sun = SceneObject::Create("primaryLight");
  sun.AddComponent<Light>();
  sun.GetTransform().SetParent(&lighting.GetTransform());
  lighting.SetActive(true);

  SceneObject& hero = SceneObject::Create("hero");
  hero.AddComponent<SphereCollider>();
  hero.GetTransform().SetPosition({0, 0, -50});

  SceneObject& dusk = SceneObject::Create("dusk");
  auto& box = dusk.AddComponent<BoxCollider>();
  box.SetSize({10, 10, 10});
  box.SetTrigger(true);
  auto& zone = dusk.AddComponent<RenderSettingZone>();
  zone.fadeInTime = 2;
  zone.target = hero;
  zone.zoneSetting->ambientSkyColor = kBlack;
  zone.zoneSetting->mainLightHAngle = -90;

  SceneObject& camera = SceneObject::Create("camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>().clearFlags = ClearFlags::Skybox;
  camera.GetTransform().SetPosition({0, 100, -5});
  SceneObject& wall = SceneObject::Create("wall");
  wall.GetTransform().SetPosition({0, 100, 0});
  wall.AddComponent<MeshFilter>().sharedMesh = Resources::Load<Mesh>("meshes/cube");
  wall.AddComponent<MeshRenderer>().SetSharedMaterial(
      MakeCounted<Material>(Shader::Find("KvGeneral/Standard Environment")));
  return hero;
}

const Figure kFigure("render/lighting", [](Report& report) {
  const Game game;
  Screen::SetSize(64, 64);
  SceneObject& hero = BuildScene();
  Game::Step();
  hero.GetTransform().SetPosition({});
  for (int i = 0; i < 10; ++i) Game::Step();  // the fade has begun, and each thing drawn once

  const float before = RenderSettings::ambientSkyColor.r;
  const auto fade = [] {
    for (int i = 0; i < kFrames; ++i) Game::Step();
  };
  report.AtMost("allocations in a second of a fade", CountAllocations(fade), 0);
  if (RenderSettings::ambientSkyColor.r >= before) {
    throw Error(ErrorKind::InvalidOperation, "the lighting did not fade");
  }
});

}  // namespace
}  // namespace kv::bench

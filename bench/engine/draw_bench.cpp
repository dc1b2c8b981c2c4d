// Once everything is on the graphics card, drawing allocates nothing.
#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader_globals.h"
#include "engine/scene/scene_object.h"

namespace kv::bench {
namespace {

const Figure kFigure("graphics/draw", [](Report& report) {
  Screen::SetSize(64, 64);
  const auto cube = Resources::Load<Mesh>("meshes/cube");
  const auto lit = Resources::Load<Material>("materials/default");
  const auto picture = MakeCounted<RenderTexture>(16, 16);
  const auto glass = MakeCounted<Material>(Shader::Find("Engine/Unlit Transparent"));
  // Gives the second material a render texture to sample, so that the draws cover that kind of
  // texture as well as the default material.
  glass->SetTexture(PropertyId("_MainTex"), picture);

  const auto frame = [&] {
    // Switching the keyword on and off in every frame brings keyword changes into the count; a
    // name this long would allocate if it were copied into a std::string.
    ShaderGlobals::EnableKeyword("A_KEYWORD_TOO_LONG_FOR_A_SMALL_STRING");
    // The cast gives both elements one type, without which the list's type could not be deduced.
    for (const RenderTexture* target : {picture.Get(), static_cast<RenderTexture*>(nullptr)}) {
      Gpu::SetTarget(target);
      Gpu::SetView({});
      Gpu::Clear(kBlack, true);
      // Two targets, 250 turns and two draws a turn make the 1,000 draws of the figure's title.
      // Alternating the materials makes each draw change material from the one before.
      for (int i = 0; i < 250; ++i) {
        Gpu::Draw({*cube, *lit});
        Gpu::Draw({*cube, *glass});
      }
    }
    ShaderGlobals::DisableKeyword("A_KEYWORD_TOO_LONG_FOR_A_SMALL_STRING");
  };
  // The first frame does the work that is done once, such as uploading the mesh, and so must run
  // before the count.
  frame();
  Gpu::ReadPixels(nullptr);  // waits for the driver, which compiles as it draws
  report.AtMost("allocations in 1,000 draws", static_cast<double>(CountAllocations(frame)), 0);
});

const Figure kSceneFigure("graphics/scene", [](Report& report) {
  const Game game;
  Screen::SetSize(64, 64);
  const auto lit = Resources::Load<Material>("materials/default");
  const auto glass = MakeCounted<Material>(Shader::Find("Engine/Unlit Transparent"));
  for (int i = 0; i < 1000; ++i) {
    SceneObject& box = SceneObject::Create("box");
    // A grid 40 wide and 25 deep: box 0 stands at (-20, 0, 0) and box 999 at (19, 0, 24).
    box.GetTransform().SetPosition({i % 40 - 20, 0, i / 40});
    box.AddComponent<MeshFilter>().sharedMesh = Resources::Load<Mesh>("meshes/cube");
    // Odd boxes are lit and even ones transparent, 500 of each, so both kinds are in the scene.
    box.AddComponent<MeshRenderer>().SetSharedMaterial(i % 2 ? lit : glass);
  }
  SceneObject::Create("sun").AddComponent<Light>();
  SceneObject::Create("eye").AddComponent<Camera>();
  // A camera with a texture as its target, so that a frame covers drawing off the screen as well
  // as on it.
  SceneObject::Create("map").AddComponent<Camera>().targetTexture =
      MakeCounted<RenderTexture>(16, 16);

  // The frames before the count let first-time work finish and buffers reach their lasting size.
  for (int i = 0; i < 3; ++i) Game::Step();
  Gpu::ReadPixels(nullptr);
  report.AtMost("allocations, 2 cameras and 1,000 boxes",
                static_cast<double>(CountAllocations(Game::Step)), 0);
});

}  // namespace
}  // namespace kv::bench

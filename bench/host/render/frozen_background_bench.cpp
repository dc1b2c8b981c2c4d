// While a full-screen interface covers the world, the world behind it costs one copy a frame.
#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "host/render/screen_grab_for_ui.h"

namespace kv::bench {
namespace {

const Figure kFigure("render/frozen background", [](Report& report) {
  const Game game;
  Screen::SetSize(256, 144);
  const auto lit = Resources::Load<Material>("materials/default");
  for (int i = 0; i < 1000; ++i) {
    SceneObject& box = SceneObject::Create("box");
    // Forty boxes to a row and 25 rows, with x from -20 to 19 and z from 0 to 24.
    box.GetTransform().SetPosition({i % 40 - 20, 0, i / 40});
    box.AddComponent<MeshFilter>().sharedMesh = Resources::Load<Mesh>("meshes/cube");
    box.AddComponent<MeshRenderer>().SetSharedMaterial(lit);
  }
  SceneObject& eye = SceneObject::Create("eye");
  eye.AddComponent<Camera>();
  // The grab sits on the same object as the camera whose picture it freezes.
  eye.AddComponent<ScreenGrabForUI>();

  // The world has to be drawn and grabbed before a frame can be frozen, so the first frames are
  // not counted.
  for (int i = 0; i < 3; ++i) Game::Step();
  Gpu::ReadPixels(nullptr);
  const std::uint64_t draws = Gpu::DrawCount();
  Game::Step();
  // The one draw allowed is the copy of the grabbed picture; drawing the boxes again would go over
  // it at once.
  report.AtMost("draws in a frozen frame of 1,000 boxes",
                static_cast<double>(Gpu::DrawCount() - draws), 1);
  // Counts a further frame, apart from the one whose draws were counted.
  report.AtMost("allocations in a frozen frame", static_cast<double>(CountAllocations(Game::Step)),
                0);
});

}  // namespace
}  // namespace kv::bench

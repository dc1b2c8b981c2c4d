// Instanced scenery and grass: draws, allocations, the cost of filling batches and of culling.
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "bench/support/timing.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "host/render/grass_group_manager.h"
#include "host/render/instance_group_manager.h"

namespace kv::bench {
namespace {

constexpr int kPatches = 100;
constexpr int kBlades = 1'000;  // in a patch
constexpr int kRounds = 200;    // of timing

Matrix4 Moved(Vector3 by) { return glm::translate(Matrix4(), by); }

// The main camera 10 before the origin, looking along z, into a small screen.
Camera& MainCamera() {
  Screen::SetSize(64, 64);
  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
  camera.GetSceneObject().SetTag("MainCamera");
  camera.GetTransform().SetPosition({0, 0, -10});
  return camera;
}

// Made inactive, for the components to be filled before they start.
SceneObject& UnderSceneRoot(std::string name) {
  SceneObject& holder = SceneObject::Create(std::move(name));
  holder.GetTransform().SetParent(&SceneObject::Create("scene").GetTransform());
  holder.SetActive(false);
  return holder;
}

double Median(std::vector<double>& values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

const Figure kGrassFigure("render/grass", [](Report& report) {
  const Game game;
  Camera& camera = MainCamera();
  SceneObject& holder = UnderSceneRoot("grass");
  auto& grass = holder.AddComponent<GrassGroupManager>();
  grass.grassMesh = Resources::Load<Mesh>("meshes/quad");
  grass.grassMaterial = MakeCounted<Material>(Shader::Find("Engine/Grass"));
  // 100 patches of 1,000 blades on a grid of 10 by 10, all in view.
  for (int p = 0; p < kPatches; ++p) {
    const Vector3 center(static_cast<float>(p % 10) - 4.5F, static_cast<float>(p / 10) - 4.5F, 0);
    GrassGroupManager::GrassGroupInfo patch{.grassCount = kBlades, .mat44 = {}, .packedInfo = {}};
    for (int i = 0; i < kBlades; ++i) {
      const Vector3 offset(static_cast<float>(i % 32) / 32 - 0.5F,
                           static_cast<float>(i / 32) / 32 - 0.5F, 0);
      patch.mat44.push_back(Moved(center + offset) * glm::scale(Matrix4(), Vector3(0.05F)));
      patch.packedInfo.emplace_back(0.4F, 0.8F, 0.3F, 1);
    }
    grass.grassGroupInfos.push_back(std::move(patch));
    grass.packedSpheres.emplace_back(center, 0.8F);
  }
  holder.SetActive(true);
  for (int i = 0; i < 3; ++i) Game::Step();
  if (grass.VisibleCount() != kPatches) {
    throw Error(ErrorKind::InvalidOperation, "{} patches in view, not {}", grass.VisibleCount(),
                kPatches);
  }
  Gpu::ReadPixels(nullptr);

  const std::uint64_t before = Gpu::DrawCount();
  const auto allocations = static_cast<double>(CountAllocations(Game::Step));
  report.AtMost("100,000 blades in view: draws", static_cast<double>(Gpu::DrawCount() - before),
                100);
  report.AtMost("allocations in a frame", allocations, 0);

  // The grass's own step, without the draws that it gives, against copying its instances' bytes.
  // The camera is off, so that the frame's drawing, which lets go of the draws given, draws
  // nothing.
  camera.SetEnabled(false);
  const std::size_t bytes = kPatches * kBlades * (sizeof(Matrix4) + sizeof(Vector4));
  std::vector<std::byte> from(bytes, std::byte{1});
  std::vector<std::byte> to(bytes);
  std::vector<double> steps;
  std::vector<double> drawing;
  std::vector<double> copies;
  const auto timed = [](const auto& work) {
    const double start = ThreadSeconds();
    work();
    const double seconds = ThreadSeconds() - start;
    FrameLoop::At(Stage::Drawing)();
    return seconds;
  };
  for (int round = 0; round < kRounds; ++round) {
    steps.push_back(timed([&] { grass.DrawVisible(); }));
    drawing.push_back(timed([&] {
      for (int i = 0; i < kPatches; ++i) grass.Draw(GrassGroupManager::kBatch);
    }));
    copies.push_back(timed([&] { std::memcpy(to.data(), from.data(), bytes); }));
    benchmark::DoNotOptimize(to.data());
  }
  const double step = Median(steps);
  report.Show("the step, with its 100 draws", step);
  const double draws100 = Median(drawing);
  report.Show("the 100 draws alone", draws100);
  report.CompareTimes("filling the batches, to a memcpy", step - draws100, Median(copies), 1.5);
});

// 10 groups of 1,000 quads, all in view of a camera that stands still.
InstanceGroupManager& Scenery() {
  SceneObject& holder = UnderSceneRoot("scenery");
  auto& manager = holder.AddComponent<InstanceGroupManager>();
  const auto quad = Resources::Load<Mesh>("meshes/quad");
  const auto material = Resources::Load<Material>("materials/default");
  for (int g = 0; g < 10; ++g) {
    std::vector<Matrix4> poses;
    for (int i = 0; i < 1000; ++i) {
      const Vector3 at(static_cast<float>(i % 40) / 5 - 4, static_cast<float>(i / 40) / 5 - 2.5F,
                       static_cast<float>(g));
      poses.push_back(Moved(at) * glm::scale(Matrix4(), Vector3(0.1F)));
    }
    holder.AddComponent<InstanceGroup>().Init(quad, *material, {}, -1, 1000, poses, {});
  }
  holder.SetActive(true);
  return manager;
}

// What the host, the engine and the driver do to hand the draws over. The software driver here
// would also run the card's work in this thread, which on a phone the card does, so it is told to
// drop all drawing, before the context is made.
const Figure kInstancingFigure("render/instancing", [](Report& report) {
  setenv("GALLIUM_NOOP", "1", 1);
  const Game game;
  MainCamera();
  Scenery();
  for (int i = 0; i < 3; ++i) Game::Step();
  Gpu::ReadPixels(nullptr);

  std::uint64_t draws = Gpu::DrawCount();
  const auto allocations = static_cast<double>(CountAllocations(Game::Step));
  report.AtMost("10,000 in view: instanced draws", static_cast<double>(Gpu::DrawCount() - draws),
                10);
  report.AtMost("allocations in a frame", allocations, 0);

  // A frame in the main thread's time.
  const auto frame = [](bool instancing) {
    Graphics::SetInstancingSupported(instancing);
    const double start = ThreadSeconds();
    Game::Step();
    const double seconds = ThreadSeconds() - start;
    Gpu::ReadPixels(nullptr, Rect{0, 0, 1, 1});
    return seconds;
  };
  draws = Gpu::DrawCount();
  frame(false);
  if (Gpu::DrawCount() - draws != 10'000) {
    throw Error(ErrorKind::InvalidOperation, "{} plain draws, not 10,000",
                Gpu::DrawCount() - draws);
  }
  std::vector<double> instanced;
  std::vector<double> single;
  for (int round = 0; round < kRounds / 4; ++round) {
    instanced.push_back(frame(true));
    single.push_back(frame(false));
  }
  report.CompareTimes("a frame of 10,000, to drawing singly", Median(instanced), Median(single),
                      0.1);
});

const Figure kStillFigure("render/still camera", [](Report& report) {
  const Game game;
  Camera& camera = MainCamera();
  Scenery();
  for (int i = 0; i < 3; ++i) Game::Step();
  std::uint64_t tested = CullingGroup::SpheresTested();
  for (int i = 0; i < 60; ++i) Game::Step();
  report.AtMost("spheres tested in 60 still frames",
                static_cast<double>(CullingGroup::SpheresTested() - tested), 0);
  camera.GetTransform().SetPosition({0, 0, -4});  // a quick move tests all again
  tested = CullingGroup::SpheresTested();
  Game::Step();
  if (CullingGroup::SpheresTested() - tested != 10'000) {
    throw Error(ErrorKind::InvalidOperation, "a quick move tested {} spheres",
                CullingGroup::SpheresTested() - tested);
  }
});

}  // namespace
}  // namespace kv::bench

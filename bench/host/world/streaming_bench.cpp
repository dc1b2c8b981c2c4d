// Streaming must cost what is in view: not what is in the world, nor what waits in the queue.
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/assets/game_folder.h"
#include "engine/base/error.h"
#include "engine/scene/frame_loop.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "host/world/streaming/kv_quad_tree_obj_mgr.h"
#include "support/bundles.h"

namespace kv::bench {
namespace {

constexpr int kSpacing = 8;  // between records; a leaf holds four
constexpr float kViewRange = 40;

StreamedRecord Rock() {
  auto record = std::make_shared<GameObjectSerializeInfo>();
  record->prefabPath = "rock.prefab";
  return record;
}

// Each side of a comparison has its own, which serves requests only while it is being timed.
KvQuadTreeObjMgr& IdleManager() {
  auto& manager = SceneObject::Create("Streaming").AddComponent<KvQuadTreeObjMgr>();
  manager.SetEnabled(false);
  return manager;
}

// A grid around the origin. Lengths are powers of two, so the leaves of all such worlds coincide.
std::shared_ptr<KvQuadTree> World(int columns, int rows, int totalLength) {
  std::vector<GameObjectInfo> inputs(static_cast<std::size_t>(columns) * rows);
  for (int i = 0; GameObjectInfo & input : inputs) {
    const Vector3 cell(i % columns - columns / 2, 0, i / columns - rows / 2);
    input.center = (cell + Vector3(0.5F, 0, 0.5F)) * static_cast<float>(kSpacing);
    input.extents = 1;
    input.serializeInfo = Rock();
    ++i;
  }
  auto tree = std::make_shared<KvQuadTree>();
  tree->GenTree(inputs, {}, totalLength, kSpacing);
  return tree;
}

// At the origin every level has four nodes in view, which is the worst place for a deep tree.
Benchmark ViewUpdates(std::shared_ptr<KvQuadTree> world) {
  constexpr std::size_t kNodesInView = 36;
  return [&manager = IdleManager(), world = std::move(world)](benchmark::State& state) {
    const KvQuadTree empty;
    for (auto _ : state) {
      const TreeNodes inView =
          manager.GetVisableNodes(false, world.get(), &empty, &empty, {}, kViewRange, 0, 0);
      if (inView.size() != kNodesInView) {
        throw Error(ErrorKind::InvalidOperation, "{} nodes are in view", inView.size());
      }
    }
  };
}

// One request joins for each that is served, so the queue keeps its length.
Benchmark ServedRequests(std::size_t waiting) {
  KvQuadTreeObjMgr& manager = IdleManager();
  const StreamedRecord rock = Rock();
  const KvQuadTreeObjMgr::LoadAction giveBack = [&manager](const auto& record, const auto&) {
    manager.RemoveGameObject(record->prefabPath);
  };
  manager.AddGameObjectSync(rock, {});
  while (manager.QueueLength() < waiting) manager.AddGameObject(rock, giveBack);

  return [&manager, rock, giveBack, waiting](benchmark::State& state) {
    manager.SetEnabled(true);
    for (auto _ : state) {
      manager.AddGameObject(rock, giveBack);
      Game::Step();
    }
    manager.SetEnabled(false);
    if (manager.QueueLength() != waiting) {
      throw Error(ErrorKind::InvalidOperation, "a frame did not serve exactly one request");
    }
  };
}

const Figure kFigure("world/streaming", [](Report& report) {
  const TempFolder game;
  WriteBundles(game, {{"rock.ab", {{"rock.prefab", R"({"name": "Rock"})"}}}});
  game.Write("resources/lua/main.lua", "");
  OpenGameFolder(game.Path(), game.Path() / "data");
  SceneObject::Create("Loader").AddComponent<KvAssetBundleLoader>().Init();

  report.Compare({"view update, 100,000 records to 1,000", ViewUpdates(World(400, 250, 2048)),
                  ViewUpdates(World(40, 25, 256))},
                 /*limit=*/2);
  report.Compare({"serving, 100,000 waiting to 10", ServedRequests(100'000), ServedRequests(10)},
                 /*limit=*/1.25);
  FrameLoop::ShutDown();
});

}  // namespace
}  // namespace kv::bench

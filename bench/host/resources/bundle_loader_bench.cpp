// A cached load, which must not depend on the length of the bundle list.
#include "bench/support/figure.h"
#include "engine/assets/game_folder.h"
#include "engine/base/error.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "support/bundles.h"

namespace kv::bench {
namespace {

constexpr int kLoadedPaths = 100;
constexpr int kLongList = 100'000;

std::string PathOf(int index) { return fmt::format("world/props/prop_{:06}.txt", index); }

// Goes round all the loaded paths, with `list` as the bundle list.
Benchmark CachedLoads(KvAssetBundleLoader& loader, BundleList list) {
  std::vector<std::string> paths;
  for (int i = 0; i < kLoadedPaths; ++i) paths.push_back(PathOf(i));
  return [&loader, paths, list = std::move(list)](benchmark::State& state) mutable {
    loader.resAbMap.swap(list);
    while (state.KeepRunningBatch(kLoadedPaths)) {
      for (const std::string& path : paths) {
        if (!loader.LoadAsset(path)) throw Error(ErrorKind::NotFound, path);
      }
    }
    loader.resAbMap.swap(list);
  };
}

const Figure kFigure("host/bundle_loader", [](Report& report) {
  const TempFolder game;
  TestBundle props{"props.ab", {}, {"shared.ab"}};
  for (int i = 0; i < kLoadedPaths; ++i) props.files.push_back({PathOf(i), "prop"});
  WriteBundles(game, {props, {"shared.ab", {}}});
  game.Write("resources/lua/main.lua", "");
  OpenGameFolder(game.Path(), game.Path() / "data");

  auto& loader = SceneObject::Create("Loader").AddComponent<KvAssetBundleLoader>();
  loader.Init();
  for (int i = 0; i < kLoadedPaths; ++i) loader.LoadAsset(PathOf(i));
  BundleList longList = loader.resAbMap;
  for (int i = kLoadedPaths; i < kLongList; ++i) longList[PathOf(i)] = fmt::format("{}.ab", i);

  report.Compare({"cached load, 100,000 entries to 100", CachedLoads(loader, std::move(longList)),
                  CachedLoads(loader, loader.resAbMap)},
                 /*limit=*/2);
  FrameLoop::ShutDown();
});

}  // namespace
}  // namespace kv::bench

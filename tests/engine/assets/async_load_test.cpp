/*
 * Starts opens and loads that finish in later frames, and mixes them with immediate loads, unloads
 * and destruction. A request is not done when it is made; Await and StepUntil run frames until it
 * is, and its result may then be empty. The count of live objects shows whether abandoned or
 * interrupted work has left anything behind.
 */
#include <random>

#include "bundle_fixture.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

TEST_F(Bundles, AnOpenLeavesNothingBehindUntilItsBundleIsTaken) {
  const auto before = ObjectTable::LiveCount();
  AssetBundle::OpenAsync(path);
  const auto failing = AssetBundle::OpenAsync(folder.Path() / "missing.ab");
  const auto request = AssetBundle::OpenAsync(path);
  EXPECT_FALSE(request->GetBundle());
  StepUntil([&] { return request->IsDone() && failing->IsDone(); });
  EXPECT_FALSE(failing->GetBundle());
  // Counted before the finished request is first asked for its bundle, as it is this asking that
  // makes the bundle's objects.
  EXPECT_EQ(ObjectTable::LiveCount(), before);

  EXPECT_TRUE(request->GetBundle()->LoadAsset("knight"));
  request->GetBundle()->Unload(true);
  EXPECT_FALSE(request->GetBundle());
}

TEST_F(Bundles, LoadsThatOverlapShareOneAsset) {
  const auto first = knights->LoadAssetAsync("knight");
  const auto second = knights->LoadAssetAsync("knight");
  const auto texture = textures->LoadAssetAsync("icons.png");
  // An immediate load while the knight's load, which needs the same material, is under way: both
  // must end with one object.
  const auto look = materials->LoadAsset("gold");
  EXPECT_EQ(OutfitOf(Await(first)).look.Get(), look.Get());
  EXPECT_EQ(Await(second), first->GetAsset());
  EXPECT_EQ(Await(texture).Get(), TextureOf(first->GetAsset()));
}

TEST_F(Bundles, ALoadEndsInALaterFrameWhateverItFinds) {
  const auto knight = knights->LoadAsset("knight");
  const auto missing = knights->LoadAssetAsync("dragon");
  EXPECT_FALSE(missing->IsDone());
  std::shared_ptr<AssetRequest> chained;
  // Starts a load from inside the callback of another. The knight is already loaded, yet the new
  // request must not be done in the same frame.
  missing->WhenDone([&] { chained = knights->LoadAssetAsync("knight"); });
  EXPECT_FALSE(Await(missing));
  EXPECT_FALSE(chained->IsDone());

  // The asset that could have answered the pending request is gone, so it has to be loaded afresh.
  knight->DestroyImmediate();
  EXPECT_TRUE(Await(chained));
}

TEST_F(Bundles, ALoadSurvivesAnUnloadInMidFlight) {
  const auto knight = knights->LoadAssetAsync("knight");
  const auto look = materials->LoadAssetAsync("gold");
  materials->Unload(true);
  EXPECT_FALSE(Await(look));
  // The knight still arrives, lacking only the material whose bundle was closed.
  EXPECT_FALSE(OutfitOf(Await(knight)).look);
  EXPECT_TRUE(OutfitOf(knight->GetAsset()).icon);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("gold.mat")));
}

TEST_F(Bundles, ALoadFollowsARingOfReferencesOnce) {
  const auto bundle = Open({{"a.prefab", Leading("b.prefab")}, {"b.prefab", Leading("a.prefab")}});
  EXPECT_FALSE(OutfitOf(Await(bundle->LoadAssetAsync("a"))).next->next);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("referring to itself")));
}

TEST_F(Bundles, EveryLoadOfARandomMixIsAnsweredAndNothingOutlivesTheShutDown) {
  constexpr const char* kNames[] = {"a", "b", "c", "ui"};
  Handle<AssetBundle> bundles[] = {
      Open({{"a.prefab", Leading("b.prefab")},
            {"b.prefab", Leading("knight.prefab")},
            {"c.prefab", Leading("a.prefab")},
            {"ui.png", PlainPng(64, 64)}}),
      AssetBundle::Open(path),
  };
  // A fixed seed, so each run makes the same sequence.
  std::mt19937 random(3);
  int unanswered = 0;
  for (int i = 0; i < 3000; ++i) {
    Handle<AssetBundle>& bundle = bundles[random() % std::size(bundles)];
    const char* name = kNames[random() % std::size(kNames)];
    switch (random() % 8) {
      case 0: bundle->LoadAsset(name)->DestroyImmediate(); break;
      // The slot gets a fresh bundle first; then the old one is unloaded, with or without its
      // assets, while its loads may still be pending.
      case 1: std::exchange(bundle, AssetBundle::Open(path))->Unload(random() % 2); break;
      case 2: UnloadUnusedAssets(); break;
      case 3:
      case 4: Step(); break;
      default:
        ++unanswered;
        const auto request = bundle->LoadAssetAsync(name);
        // The handle is copied, so it tells whether the bundle that was asked is still open,
        // whatever the slot holds by then. Only in that case is there an asset.
        request->WhenDone([&unanswered, from = bundle, &done = *request] {
          --unanswered;
          EXPECT_EQ(static_cast<bool>(done.GetAsset()), static_cast<bool>(from));
        });
    }
  }
  // The callbacks refer to the local counter, so all must have run before the test ends.
  StepUntil([&] { return unanswered == 0; });

  Open({{"late.png", PlainPng(64, 64)}})->LoadAssetAsync("late");
  FrameLoop::ShutDown();
  EXPECT_EQ(ObjectTable::LiveCount(), 0);
}

}  // namespace
}  // namespace kv

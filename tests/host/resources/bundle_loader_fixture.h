// A game with a few bundles, whose scripts hold the initialised loader in `loader`.
#pragma once

#include <filesystem>

#include "engine/base/workers.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "support/bundles.h"
#include "support/game.h"

namespace kv {

class BundleLoader : public Game {
 protected:
  // note(tag) makes a callback that records its tag and the text that it is given.
  static constexpr std::string_view kMain = R"(
    alive = Engine.Object.IsAlive
    answers = {}
    function note(tag)
      return function(asset) table.insert(answers, tag .. '=' .. (asset and asset.text or 'nil')) end
    end
    function main()
      loader = KvAssetBundleLoader.Instance()
      loader:Init()
      return { OnDestroy = function() if onDestroy then onDestroy() end end }
    end)";

  void Start(const std::vector<TestBundle>& more = {}) {
    std::vector<TestBundle> bundles = {
        {"b.ab", {{"b.txt", "B"}, {"b2.txt", "B2"}}, {"d.ab", "allshader.ab"}},
        {"c.ab", {{"c.txt", "C"}}, {"d.ab"}},
        {"d.ab", {{"d.txt", "D"}}}};
    bundles.insert(bundles.end(), more.begin(), more.end());
    WriteBundles(folder, bundles);
    Boot(kMain);
  }

  static KvAssetBundleLoader& Loader() { return *Handle(KvAssetBundleLoader::Instance()); }
  static int Count(std::string_view bundle) { return Loader().ReferenceCountOf(bundle); }
  // Asks the engine, so it also sees a bundle that the loader has lost track of.
  static std::size_t OpenBundles() { return ObjectTable::FindAll(AssetBundle::kType).size(); }

  std::filesystem::path FileOf(std::string_view bundle) const {
    return folder.Path() / "package/AssetBundles" / bundle;
  }

  // Steps until a job that was queued behind the present ones is done.
  static void LetWorkersCatchUp() {
    const auto done = std::make_shared<bool>(false);
    Workers::Run([] {}, [done] { *done = true; });
    StepUntil([&] { return *done; });
  }

  // Waits for that many answers, and a little longer for any that should not come.
  std::string TakeAnswers(int count) {
    StepUntil([&] { return Eval<int>("#answers") >= count; });
    LetWorkersCatchUp();
    Step(5);
    const auto answers = Eval<std::string>("table.concat(answers, ' ')");
    Run("answers = {}");
    return answers;
  }
};

}  // namespace kv

/*
 * Compares the two older loaders, which take an asset from a bundle file or fall back to a
 * built-in resource. The synchronous one returns the asset, while the asynchronous one is polled
 * until its result is no longer NORMAL and hands the asset to a script callback. Whether the
 * bundle is already cached changes the outcome, so the order of the steps matters.
 */
#include "host/resources/kv_resourse_module.h"

#include "engine/assets/text_asset.h"
#include "support/bundles.h"
#include "support/game.h"

namespace kv::KvResourseModule {
namespace {

using enum KvResourceAsyncLoader::LOAD_RESULT;

class OlderLoaders : public Game {
 protected:
  void SetUp() override {
    folder.Write("resources/runtime/note.txt", "built in");
    WriteBundle(bundle, {{"Assets/Res/note.txt", "bundled"}});
    Run("function receive(asset) received = received .. asset.text end");
  }

  KvResourceAsyncLoader Start(std::string_view resource, std::string file, std::string asset) {
    Run("received = ''");
    return KvResourceAsyncLoader::Create(resource, file, asset, Eval<ScriptFunction>("receive"));
  }

  const std::string bundle = folder.Path() / "notes.ab";
  const std::string missing = folder.Path() / "missing.ab";
};

TEST_F(OlderLoaders, SyncFallsBackOnlyWithoutABundle) {
  const auto load = [](const std::string& file, std::string_view asset) -> std::string {
    const auto text = KvResourceSyncLoader::Load("note", file, asset).As<TextAsset>();
    return text ? text->Text() : "none";
  };
  EXPECT_EQ(load(bundle, "note.txt"), "bundled");
  std::filesystem::remove(bundle);  // from here on only the cache has it
  EXPECT_EQ(load(bundle, "note.txt"), "bundled");
  EXPECT_EQ(load(bundle, "other.txt"), "none");
  EXPECT_EQ(load(bundle, ""), "built in");
  // A bundle that cannot be opened lets the synchronous loader fall back; the asynchronous one
  // reports an error for the same input.
  EXPECT_EQ(load(missing, "note.txt"), "built in");
}

TEST_F(OlderLoaders, AsyncEndsAsItsSourcesAllow) {
  // The first two cases have the same input and differ only because the first leaves the bundle
  // cached, so they must stay in this order.
  const struct {
    std::string resource, file, asset;
    KvResourceAsyncLoader::LOAD_RESULT result;
    std::string received;
  } kCases[] = {
      {"note", bundle, "other.txt", FINISHED_OK, "built in"},  // opens the bundle
      {"note", bundle, "other.txt", FINISHED_WITH_ERROR, ""},  // a cached one has no fallback
      {"note", bundle, "note.txt", FINISHED_OK, "bundled"},
      {"note", missing, "note.txt", FINISHED_WITH_ERROR, ""},
      {"note", "", "note.txt", FINISHED_OK, "built in"},
      {"other", bundle, "", FINISHED_WITH_ERROR, ""},
      {"", "", "", INVALID_DATA, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    auto loader = Start(c.resource, c.file, c.asset);
    auto result = NORMAL;
    // Once a result is there the loader is not polled again, since the left side already decides
    // the condition.
    StepUntil([&] { return result != NORMAL || (result = loader.LoadingAysnc()) != NORMAL; });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Eval<std::string>("received"), c.received);
  }
}

TEST_F(OlderLoaders, ADisposedLoaderIsInvalid) {
  auto loader = Start("note", bundle, "note.txt");
  EXPECT_EQ(loader.LoadingAysnc(), NORMAL);
  loader.Dispose();
  EXPECT_EQ(loader.LoadingAysnc(), INVALID_DATA);
}

}  // namespace
}  // namespace kv::KvResourseModule

/*
 * Checks how scripts load assets from bundles and from the resources folder, and how a resource is
 * copied out to a file. The setup writes both sources to disk, and the tests then work through the
 * script global `R`, reading results back from reference counts, the log or the copied file.
 */
#include "engine/base/files.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "support/bundles.h"
#include "support/game.h"

namespace kv {
namespace {

using namespace std::string_view_literals;

// The view literal keeps the NUL that would end a C string, and "\r\n" would show a conversion of
// line ends.
constexpr auto kRawBytes = "a\0\xff\r\n"sv;

class ResourceManager : public Game {
 protected:
  void SetUp() override {
    WriteBundles(folder, {{"stone.ab",
                           {{"world/stone.mat", R"({"shader": {"asset": "rock.shader"}})"},
                            {"rock.shader", R"(#pragma name "Rock")"}}}});
    folder.Write("resources/ui/icon.png", PlainPng(2, 2));
    folder.Write("resources/a.b.txt", "dotted");
    folder.Write("resources/raw.bytes", kRawBytes);
    Run("R = KvResourceManager");
  }
};

TEST_F(ResourceManager, LoadsFromBundlesAndWarnsOfWhatIsMissing) {
  Run(R"(
    KvAssetBundleLoader.Instance():Init()
    local stone = R.LoadFromAssetBundle('world/stone', Engine.Material)
    assert(stone.name == 'stone')
    assert(R.LoadFromAssetBundle('world/stone.mat', Engine.Material) == stone)
    assert(R.LoadFromAssetBundle('world/stone.mat') == stone)
    assert(R.LoadFromAssetBundle('world/moss', Engine.Material) == nil))");
  // Three loads found the asset and each took a reference, although they gave the same object; the
  // failed one added none here.
  EXPECT_EQ(KvAssetBundleLoader::Instance()->ReferenceCountOf("stone.ab"), 3);
  EXPECT_THAT(log.Lines(), Contains("no res found:world/moss.mat"));

  KvAssetBundleLoader::Instance()->DestroyImmediate();
  Run("assert(R.LoadFromAssetBundle('world/stone.mat') == nil)");
  EXPECT_EQ(log.Count("no res found:"), 2);
}

TEST_F(ResourceManager, LoadsResourcesWithoutTheirLastExtension) {
  // Only the last extension goes: 'a.b.c' becomes 'a.b' and finds a.b.txt, while 'a.b' becomes 'a'
  // and finds nothing.
  Run(R"(
    assert(R.LoadFromResources('a.b.c').text == 'dotted')
    assert(R.LoadFromResources('ui/icon.png').width == 2)
    assert(R.LoadFromResources('ui/icon', Engine.TextAsset) == nil)
    assert(R.LoadFromResources('a.b') == nil)
    found = R.LoadFromResourcesAsync('a.b.c')
    mistyped = R.LoadFromResourcesAsync('ui/icon.png', Engine.TextAsset)
    assert(not found.isDone))");
  StepUntil([this] { return Eval<bool>("found.isDone and mistyped.isDone"); });
  EXPECT_TRUE(Eval<bool>("found.asset.text == 'dotted' and mistyped.asset == nil"));
}

TEST_F(ResourceManager, CopyWritesTheExactBytesOrSaysWhyNot) {
  const auto target = folder.Write("copy", "an older and longer file");
  const auto copy = [this](std::string_view resource, const std::filesystem::path& to) {
    Run(fmt::format("ok, err = R.Copy('{}', '{}')", resource, to.string()));
    return Eval<std::string>("tostring(ok) .. ' ' .. tostring(err)");
  };
  EXPECT_EQ(copy("raw.bytes", target), "true nil");
  EXPECT_THAT(copy("gone.txt", target), testing::MatchesRegex("false .*gone.txt.*"));
  EXPECT_THAT(copy("ui/icon.png", target), testing::MatchesRegex("false .*ui/icon.png.*"));
  EXPECT_THAT(copy("raw", folder.Path() / "no/folder"), testing::MatchesRegex("false .*folder.*"));
  // Two of the failed copies had this same target, so a refusal must come before the file is
  // opened for writing.
  EXPECT_EQ(ReadFile(target), kRawBytes);
}

}  // namespace
}  // namespace kv

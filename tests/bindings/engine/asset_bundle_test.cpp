/*
 * Loads from one asset bundle through scripts and through C++. The fixture writes a bundle with a
 * single icon, opens it, boots the game and hands the handle to Lua as a global, so both sides
 * work on the same object.
 */
#include "engine/assets/asset_bundle.h"

#include "support/bundles.h"
#include "support/game.h"

namespace kv {
namespace {

class ScriptedBundle : public Game {
 protected:
  void SetUp() override {
    WriteBundles(folder, {{"ui.ab", {{"ui/icon.png", PlainPng(4, 2)}}}});
    bundle = AssetBundle::Open(folder.Path() / "package" / kBundleFolderName / "ui.ab");
    Boot();
    // The handle goes in as the chunk's argument, which the three dots pick up.
    Server().Compile("bundle = ...", "test")(bundle);
  }

  Handle<AssetBundle> bundle;
};

TEST_F(ScriptedBundle, LoadsAndUnloads) {
  Run("request = bundle:LoadAssetAsync('icon', Engine.Sprite)");
  StepUntil([&] { return Eval<bool>("request.isDone"); });
  Run("texture = bundle:LoadAsset('Assets/Res/ui/icon.png')");
  EXPECT_TRUE(Eval<bool>("request.asset.texture == texture"));
  // The one picture counts as two assets, its texture and its sprite; asking for sprites leaves
  // one.
  EXPECT_EQ(Eval<int>("#bundle:LoadAllAssets()"), 2);
  EXPECT_EQ(Eval<int>("#bundle:LoadAllAssets(Engine.Sprite)"), 1);

  Run("bundle:Unload(true)");
  EXPECT_FALSE(Eval<bool>("Engine.Object.IsAlive(texture)"));
  EXPECT_THAT(ErrorOf("bundle:LoadAsset('icon')"), HasSubstr("destroyed"));
}

TEST_F(ScriptedBundle, LetsGoOfWhatOnlyTheOldScriptsHeldAtARestart) {
  Run("texture = bundle:LoadAsset('icon') Engine.Resources.UnloadUnusedAssets()");
  const auto id = bundle->LoadAsset("icon")->InstanceId();
  EXPECT_TRUE(Eval<bool>("texture == bundle:LoadAsset('icon')"));
  Restart();
  // A different id shows that the texture was loaded anew.
  EXPECT_NE(bundle->LoadAsset("icon")->InstanceId(), id);
}

}  // namespace
}  // namespace kv

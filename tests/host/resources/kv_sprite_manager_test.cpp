/*
 * Checks how sprite paths are split and how the sprite cache counts what it hands out. An atlas
 * takes one reference on its bundle, while the cache counts each sprite by itself; once a count
 * has fallen to zero, the next pass drops atlases with no sprite in use, and their bundle
 * references too. Images outside an atlas are counted directly by the bundle loader, whose counts
 * the tests watch.
 */
#include "host/resources/kv_sprite_manager.h"

#include "host/resources/atlas_path.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "support/bundles.h"
#include "support/game.h"

namespace kv {
namespace {

TEST(AtlasPaths, NameAnAtlasAndASprite) {
  // The part before the last slash names the atlas and the rest the sprite, in lower case and with
  // ".png" taken out wherever it stands: "common.PNG/a.png.b" gives "common" and "a.b". "Atlas"
  // and "atlas" pass as the mark of an atlas, "ATLAS" does not.
  const std::pair<const char*, const char*> kCases[] = {
      {"UI/Atlas/Common/Btn_OK.png", "ui/atlas/common btn_ok"},
      {"ui/atlas/common/btn_ok", "ui/atlas/common btn_ok"},
      {"ui/atlas/common.PNG/a.png.b", "ui/atlas/common a.b"},
      {"icons/myatlas", "icons myatlas"},
      {"ui/ATLAS/x.png", "none"},
      {"atlas.png", "none"},
  };
  for (const auto& [text, expected] : kCases) {
    const auto path = AtlasPath::Parse(text);
    EXPECT_EQ(path ? path->atlas + " " + path->sprite : "none", expected) << text;
  }
}

class SpriteCache : public Game {
 protected:
  void SetUp() override {
    // Paths are put in lower case, so the sprite "Loud" cannot be found by its name. The coin has
    // an image of its own but belongs to the shop atlas by its folder.
    WriteBundles(
        folder,
        {{"common.ab",
          {{"ui/atlas/common.png", PlainPng(8, 8)}, {"ui/atlas/common.png.meta", R"({"sprites": [
                                {"name": "ok", "rect": [0, 0, 2, 2]},
                                {"name": "cancel", "rect": [2, 0, 2, 2]},
                                {"name": "Loud", "rect": [4, 0, 2, 2]}]})"}}},
         {"shop.ab",
          {{"ui/atlas/shop.png", PlainPng(4, 4)}, {"ui/atlas/shop/coin.png", PlainPng(2, 2)}}},
         {"logo.ab", {{"ui/logo.png", PlainPng(4, 4)}}}});
    folder.Write("resources/ui/Star.png", PlainPng(2, 2));
    Run("KvAssetBundleLoader.Instance():Init()");
    Step();
    Run("sprites = KvSpriteManager.Instance()");
  }

  // The sprite's name, or what came in its place.
  std::string Load(std::string_view path, std::string_view method = "LoadSprite") {
    const auto sprite = Eval<Handle<Sprite>>(fmt::format("sprites:{}('{}')", method, path));
    if (!sprite) return "(none)";
    return sprite->GetTexture() ? sprite->Name() : "(empty)";
  }
  void Release(std::string_view path) {
    Run(fmt::format("sprites:ReleaseSprite('{}', true)", path));
  }
  void Pass() { Run("sprites:releaseUnusedSprite()"); }
  static int References(std::string_view bundle) {
    return KvAssetBundleLoader::Instance()->ReferenceCountOf(bundle);
  }
};

TEST_F(SpriteCache, AnAtlasIsLoadedOnceAndGoesWithItsLastSprite) {
  EXPECT_EQ(Load("UI/Atlas/Common/OK.png"), "ok");
  EXPECT_EQ(Load("ui/atlas/common/ok"), "ok");
  EXPECT_EQ(Load("ui/atlas/common/cancel"), "cancel");
  EXPECT_EQ(Load("ui/atlas/shop/coin"), "coin");
  EXPECT_EQ(References("common.ab"), 1);

  // The sprite "ok" was loaded twice and "cancel" once, so these releases leave 1 and 0 and the
  // atlas stays. Only the second release of "ok" lets it go.
  Release("ui/atlas/common/cancel");
  Release("ui/atlas/common/ok.png");
  Pass();
  EXPECT_EQ(References("common.ab"), 1);
  Release("UI/Atlas/Common/OK");
  Pass();
  EXPECT_EQ(References("common.ab"), 0);
  EXPECT_EQ(References("shop.ab"), 1);

  EXPECT_EQ(Load("ui/atlas/common/cancel"), "cancel");
  EXPECT_EQ(References("common.ab"), 1);
}

TEST_F(SpriteCache, ThePassRunsEveryTwoSeconds) {
  Load("ui/atlas/shop/coin");
  Release("ui/atlas/shop/coin");
  // Waiting until a pass has run sets the clock: 1.9 s later the next one is still to come, and at
  // 2.1 s it has run.
  StepUntil([] { return References("shop.ab") == 0; });

  Load("ui/atlas/common/ok");
  Release("ui/atlas/common/ok");
  Advance(1.9s);
  EXPECT_EQ(References("common.ab"), 1);
  Advance(0.2s);
  EXPECT_EQ(References("common.ab"), 0);
}

TEST_F(SpriteCache, ANameThatTheAtlasLacksDisturbsNoCount) {
  Load("ui/atlas/common/ok");
  Load("ui/atlas/common/cancel");
  for (const char* path : {"ui/atlas/common/nope", "ui/atlas/common/Loud", "ui/atlas/gone/ok",
                           "atlas", "ui/gone", ""}) {
    EXPECT_EQ(Load(path), "(empty)") << path;
    // The failed load raised no count, so its release must not lower one either.
    Release(path);
  }
  Run("sprites:ReleaseSprite(nil, true)");

  Release("ui/atlas/common/cancel");
  Pass();
  EXPECT_EQ(References("common.ab"), 1);
  Release("ui/atlas/common/ok");
  Pass();
  EXPECT_EQ(References("common.ab"), 0);
}

TEST_F(SpriteCache, OnlyACountThatFallsToZeroCallsForAPass) {
  Load("ui/atlas/common/nope");
  // The atlas is loaded, but none of its sprites is counted. A count of -1 asks for no pass, so
  // the bundle stays until the coin falls from 1 to 0; the pass after that clears this atlas too.
  Release("ui/atlas/common/ok");  // to -1
  Pass();
  EXPECT_EQ(References("common.ab"), 1);

  Load("ui/atlas/shop/coin");
  Release("ui/atlas/shop/coin");
  Pass();
  EXPECT_EQ(References("common.ab"), 0);

  Load("ui/atlas/common/nope");
  Pass();
  EXPECT_EQ(References("common.ab"), 1);
}

TEST_F(SpriteCache, AnAtlasThatFailedOrWasDestroyedIsLoadedAgain) {
  Load("ui/atlas/common/ok");
  // The reset also destroys the atlas that the cache still holds, so the last load must notice
  // this and fetch it anew.
  KvAssetBundleLoader::Instance()->Reset();
  EXPECT_EQ(Load("ui/atlas/shop/coin"), "(empty)");
  KvAssetBundleLoader::Instance()->Init();
  EXPECT_EQ(Load("ui/atlas/shop/coin"), "coin");
  EXPECT_EQ(Load("ui/atlas/common/ok"), "ok");
}

TEST_F(SpriteCache, ASingleImageIsCountedByTheLoaderAlone) {
  EXPECT_EQ(Load("ui/logo"), "logo");
  EXPECT_EQ(Load("ui/logo.png"), "logo");
  EXPECT_EQ(References("logo.ab"), 2);
  // These releases count down at once, without a pass.
  Release("ui/logo");
  Release("ui/logo.png");
  EXPECT_EQ(References("logo.ab"), 0);
}

TEST_F(SpriteCache, TheOlderFormReadsResourcesAndKeepsItsBundles) {
  const std::pair<const char*, const char*> kCases[] = {
      {"ui/Star.png", "Star"},
      {"ui/logo", "(none)"},
      {"UI/Atlas/Shop/Coin", "coin"},
      {"ui/atlas/common/ok.png", "ok"},
      {"ui/atlas/common/no", "(empty)"},
      {"ui/atlas/gone/ok", "(empty)"},
      {"atlas", "(empty)"},
  };
  for (const auto& [path, expected] : kCases) {
    EXPECT_EQ(Load(path, "LoadSprite1"), expected) << path;
    Release(path);
  }
  Pass();
  // The older form takes a bundle reference on each load, even for the missing sprite "no", and
  // neither release nor pass gives it back.
  EXPECT_EQ(References("shop.ab"), 1);
  EXPECT_EQ(References("common.ab"), 2);
}

TEST_F(SpriteCache, ARestartBringsANewCache) {
  // A handle does not keep the object alive and reads as false once it is gone.
  const Handle<KvSpriteManager> old = KvSpriteManager::Instance();
  Restart();
  Step();
  EXPECT_FALSE(old);
  EXPECT_TRUE(Eval<bool>(
      "KvSpriteManager.Instance() == KvGameMain.GetInstance():GetComponent(KvSpriteManager)"));
  EXPECT_NE(KvSpriteManager::Instance(), nullptr);
}

}  // namespace
}  // namespace kv

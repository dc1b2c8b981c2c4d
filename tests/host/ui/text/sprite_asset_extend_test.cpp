/*
 * Drives SpriteAssetExtend through atlas bundles written to a temporary game folder and loaded by
 * KvAssetBundleLoader. An image path is split into an atlas and a sprite name; the atlas claims
 * one of eight shared assets, SpriteAsset0 to SpriteAsset7, and the answer is the sprite's index
 * plus that asset's name. The slots keep reference counts and outlive single lookups, so the order
 * of lookups within a test decides which slot an atlas gets.
 */
#include "host/ui/text/sprite_asset_extend.h"

#include "atlas_bundle.h"
#include "engine/assets/shader_properties.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "support/game.h"

namespace kv {
namespace {

class SpriteAssetSlots : public Game {
 protected:
  void Start(std::vector<TestBundle> bundles) {
    bundles.push_back(AtlasBundle("ui/atlas/common", {"btn_ok", "Loud", "btn_no"}));
    WriteBundles(folder, bundles);
    Run("KvAssetBundleLoader.Instance():Init()");
  }

  // The index, and the name of the slot asset.
  static std::string Lookup(std::string_view path) {
    // The name starts empty, so "-1 " means that no slot was found, while "-1 SpriteAsset0" means
    // that the atlas has its slot but lacks the sprite.
    std::string name;
    const int index = SpriteAssetExtend::GetSpriteAssetInfo(path, name);
    return fmt::format("{} {}", index, name);
  }

  static Handle<SpriteAsset> Slot(int slot) {
    return SpriteAsset::Find(fmt::format("SpriteAsset{}", slot));
  }
};

TEST_F(SpriteAssetSlots, AnImagePathNamesASpriteInTheSlotOfItsAtlas) {
  Start({});
  // Btn_OK finds the stored btn_ok, but Loud misses the stored Loud, because the path's name is
  // lowered and the stored one is not. A folder spelt ATLAS gets no slot at all, unlike Atlas.
  const std::pair<const char*, const char*> kCases[] = {
      {"UI/Atlas/Common/Btn_OK.png", "0 SpriteAsset0"},
      {"ui/atlas/common/btn_no", "2 SpriteAsset0"},
      {"ui/atlas/common/Loud.png", "-1 SpriteAsset0"},  // names are matched as they are stored
      {"ui/atlas/common/cancel.png", "-1 SpriteAsset0"},
      {"ui/ATLAS/common/btn_ok.png", "-1 "},
      {"atlas.png", "-1 "},
  };
  for (const auto& [path, expected] : kCases) EXPECT_EQ(Lookup(path), expected) << path;

  // The slot asset took the atlas's sprites and picture, and so did its material.
  const Handle<SpriteAsset> slot = Slot(0);
  ASSERT_EQ(slot->sprites.size(), 3U);
  EXPECT_EQ(slot->sprites[2]->Name(), "btn_no");
  ASSERT_TRUE(slot->spriteSheet);
  EXPECT_EQ(slot->spriteSheet->Width(), 12);
  EXPECT_EQ(slot->material->GetTexture(PropertyId("_MainTex")), slot->spriteSheet.Get());
}

// With ui/atlas/common there are nine atlases for eight slots: common takes 0, atlas1 to atlas7
// take the rest, and atlas8 is refused with one error.
TEST_F(SpriteAssetSlots, AnAtlasKeepsItsSlotAndANinthFindsNone) {
  std::vector<TestBundle> atlases;
  for (int i = 1; i <= 8; ++i) atlases.push_back(AtlasBundle(fmt::format("atlas{}", i), {"a"}));
  Start(atlases);
  EXPECT_EQ(Lookup("ui/atlas/common/btn_ok"), "0 SpriteAsset0");
  EXPECT_EQ(Lookup("atlas1/a"), "0 SpriteAsset1");
  EXPECT_EQ(Lookup("UI/Atlas/Common/btn_no.png"), "2 SpriteAsset0");
  // GetContainer counts as a use itself: two lookups of this atlas and this call make 3.
  EXPECT_EQ(SpriteAssetExtend::GetContainer("ui/atlas/common")->refCount, 3);
  for (int i = 2; i <= 7; ++i)
    EXPECT_EQ(Lookup(fmt::format("atlas{}/a", i)), fmt::format("0 SpriteAsset{}", i));

  EXPECT_EQ(Lookup("atlas8/a"), "-1 ");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("!!!!!!")));
  SpriteAssetExtend::LogSlots();
  EXPECT_EQ(log.Count("0——ui/atlas/common——3"), 1);
  EXPECT_EQ(log.Count("7——atlas7——1"), 1);

  // After a reset, the next atlas takes the first slot, whatever it held.
  SpriteAssetExtend::ResetAllSpriteAssets();
  SpriteAssetExtend::LogSlots();
  EXPECT_EQ(log.Count("NULL"), 8);
  EXPECT_EQ(Lookup("atlas8/a"), "0 SpriteAsset0");
  // Slot 0 held three sprites before the reset, so a size of 1 shows that the list was replaced
  // and not added to.
  EXPECT_EQ(Slot(0)->sprites.size(), 1U);
  EXPECT_EQ(Lookup("ui/atlas/common/btn_ok"), "0 SpriteAsset1");
}

TEST_F(SpriteAssetSlots, AnAtlasWithoutItsAssetsLeavesTheSlotFree) {
  TestBundle twice = AtlasBundle("atlas/twice", {"a", "a"});
  TestBundle bare = AtlasBundle("atlas/bare", {"a"});
  bare.files.pop_back();  // no sprite asset
  Start({twice, bare});

  EXPECT_EQ(Lookup("atlas/bare/a"), "-1 ");
  // True marks the piece that is missing, here the sprite asset taken out of the bundle.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("dstAsset: False", "srcAsset: True", "atlas: False",
                                            "assetIndex: False"));
  EXPECT_EQ(Lookup("atlas/twice/a"), "-1 ");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("two sprites named \"a\"")));
  // The two failures before this used up no slot, so the first good atlas still gets slot 0.
  EXPECT_EQ(Lookup("ui/atlas/common/btn_no"), "2 SpriteAsset0");
  EXPECT_EQ(Lookup("nothing/atlas/x"), "-1 ");
  EXPECT_EQ(log.TakeErrors().size(), 4U);

  // Each failed lookup gives back what it loaded, however often a text asks again.
  EXPECT_EQ(Lookup("atlas/bare/a"), "-1 ");
  EXPECT_EQ(Lookup("atlas/twice/a"), "-1 ");
  log.TakeErrors();
  const KvAssetBundleLoader& loader = *KvAssetBundleLoader::Instance();
  EXPECT_EQ(loader.ReferenceCountOf("atlas_bare.ab"), 0);
  EXPECT_EQ(loader.ReferenceCountOf("atlas_twice.ab"), 0);
  EXPECT_EQ(loader.ReferenceCountOf("ui_atlas_common.ab"), 2);  // the slot's asset and picture
}

TEST_F(SpriteAssetSlots, AnAtlasUnloadedAtARestartIsLoadedAgain) {
  Start({});
  EXPECT_EQ(Lookup("ui/atlas/common/btn_ok"), "0 SpriteAsset0");
  Restart();
  Run("KvAssetBundleLoader.Instance():Init()");
  // The slot asset itself survives the restart, but its picture is gone, so the slot must be
  // filled again and not taken as loaded.
  EXPECT_FALSE(Slot(0)->spriteSheet);
  EXPECT_EQ(Lookup("ui/atlas/common/btn_no"), "2 SpriteAsset0");
  EXPECT_TRUE(Slot(0)->spriteSheet);
  // One lookup since the restart and this call make 2; the lookup before the restart no longer
  // counts.
  EXPECT_EQ(SpriteAssetExtend::GetContainer("ui/atlas/common")->refCount, 2);
}

}  // namespace
}  // namespace kv

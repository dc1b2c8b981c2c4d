/*
 * Loads assets from small bundles and checks lookup, references between bundles, faults,
 * unloading, scenes and the manifest. The fixture's bundles refer to each other: a knight in one
 * takes its material and its icon from two others. A handle turns empty when its object is
 * destroyed, which is how the tests see what an unload took away. Faults inside a bundle are
 * logged, not thrown, so tests that provoke them collect the errors from the log.
 */
#include "bundle_fixture.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "support/failure.h"

namespace kv {
namespace {

std::vector<std::string> NamesOf(const std::vector<Handle<Object>>& assets) {
  std::vector<std::string> names;
  // Each handle is dereferenced, so none may be empty.
  for (const auto& asset : assets) names.push_back(asset->Name());
  return names;
}

TEST_F(Bundles, FindAssetsByNameAndClass) {
  const auto texture = textures->LoadAsset("Assets/Res/ui/Icons.png");
  EXPECT_EQ(texture.As<Texture2D>()->Width(), 8);
  // Case, folder and extension may differ or be left out. All spellings give the very object
  // loaded above, not a copy.
  for (const char* name : {"assets/res/UI/icons.PNG", "icons.png", "ICONS"}) {
    EXPECT_EQ(textures->LoadAsset(name), texture) << name;
  }
  // Several assets answer to "icons", and the class chooses among them: the first sprite, the
  // text, or nothing when none is a Material.
  EXPECT_EQ(textures->LoadAsset("icons", Sprite::kType)->Name(), "left");
  EXPECT_EQ(textures->LoadAsset("icons", TextAsset::kType).As<TextAsset>()->Text(), "two of them");
  EXPECT_FALSE(textures->LoadAsset("icons", Material::kType));
  for (const char* name : {"", "Icons.png.meta", "gold.mat"}) {
    EXPECT_FALSE(textures->LoadAsset(name)) << name;
  }
  EXPECT_THAT(NamesOf(textures->LoadAllAssets()), ElementsAre("Icons", "left", "right", "icons"));
  EXPECT_THAT(NamesOf(textures->LoadAllAssets(Sprite::kType)), ElementsAre("left", "right"));

  const auto twins = Open({{"a.txt", ""}, {"A.txt", ""}});
  // When two names differ only in case, the exact spelling wins.
  EXPECT_THAT(NamesOf({twins->LoadAsset("Assets/Res/A.txt"), twins->LoadAsset("Assets/Res/a.txt")}),
              ElementsAre("A", "a"));
}

TEST_F(Bundles, ReferencesReachOtherBundlesAndResourcesButPreferTheirOwn) {
  const auto knight = knights->LoadAsset("knight");
  EXPECT_EQ(OutfitOf(knight).look, materials->LoadAsset("gold").As<Material>());
  EXPECT_EQ(OutfitOf(knight).look->GetShader(), Resources::Load("plain").Get());
  EXPECT_EQ(OutfitOf(knight).icon->Name(), "right");
  EXPECT_EQ(TextureOf(knight), textures->LoadAsset("icons.png").Get());

  const auto first =
      Open({{"a.prefab", Leading("b.prefab")}, {"b.prefab", Leading("knight.prefab")}});
  // Open leaves its file at path, so this is a second bundle with the same entries. Each bundle
  // makes its own "b", and the reference from "a" stays within the bundle it was loaded from.
  const auto second = AssetBundle::Open(path);
  EXPECT_NE(first->LoadAsset("b"), second->LoadAsset("b"));
  EXPECT_EQ(OutfitOf(second->LoadAsset("a")).next.Get(), &OutfitOf(second->LoadAsset("b")));
}

TEST_F(Bundles, AFaultyReferenceIsLoggedAndLeftEmpty) {
  // In turn: a name found nowhere, an asset of the wrong class, a prefab that refers to itself,
  // and an entry that does not parse. In each case "a" still loads, with just its next left empty.
  const std::pair<std::string, std::string> cases[] = {
      {"nowhere.prefab", R"(no resource "nowhere.prefab")"},
      {"gold.mat", R"("gold.mat" has no such Outfit)"},
      {"a.prefab", R"("a.prefab" is damaged or ends up referring to itself)"},
      {"cut.prefab", R"("cut.prefab" is damaged)"},
  };
  for (const auto& [next, problem] : cases) {
    const auto bundle = Open({{"a.prefab", Leading(next)}, {"cut.prefab", "{"}});
    EXPECT_FALSE(OutfitOf(bundle->LoadAsset("a")).next) << next;
    EXPECT_THAT(log.TakeErrors(),
                Contains(AllOf(HasSubstr("a.prefab: components[0].next"), HasSubstr(problem))));
  }
}

TEST_F(Bundles, ALongRingOfReferencesIsCutOnce) {
  constexpr int kLinks = 5'000;
  std::vector<BundleEntry> ring;
  for (int i = 0; i < kLinks; ++i) {
    ring.push_back(
        {fmt::format("{}.prefab", i), Leading(fmt::format("{}.prefab", (i + 1) % kLinks))});
  }
  int links = 0;
  const auto first = Open(ring)->LoadAsset("0");
  // The last prefab refers back to "0.prefab", and that link alone is cut. The walk thus meets all
  // 5,000 objects before an empty next; a cut elsewhere would make the count smaller.
  for (const Outfit* link = &OutfitOf(first); link; link = link->next.Get()) ++links;
  EXPECT_EQ(links, kLinks);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("referring to itself")));
}

TEST_F(Bundles, DamagedFilesGiveNoneAndSayWhy) {
  EXPECT_FALSE(AssetBundle::Open(folder.Path() / "missing.ab"));
  EXPECT_FALSE(AssetBundle::Open(folder.Write("junk.ab", "junk")));
  EXPECT_EQ(log.Count(".ab: cannot open the bundle"), 2);

  // Forty bytes hold the PNG signature and header chunk (8 + 25) but break off in the next chunk.
  // The bundle itself is intact and opens.
  const auto bundle = Open({{"cut.png", PlainPng(8, 8).substr(0, 40)}, {"whole.txt", ""}});
  EXPECT_THAT(NamesOf(bundle->LoadAllAssets()), ElementsAre("whole"));
  EXPECT_FALSE(Await(bundle->LoadAssetAsync("cut")));
  // One error for each of the two loads: the failure of the first does not silence the second.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cut.png"), HasSubstr("cut.png")));
}

TEST_F(Bundles, UnloadingDestroysTheirOwnAssetsOnlyWhenAsked) {
  const auto knight = knights->LoadAsset("knight");
  const auto look = OutfitOf(knight).look;
  const auto icon = OutfitOf(knight).icon;
  knights->Unload(true);
  materials->Unload(false);
  // Both bundles close, but only the one unloaded with true takes its assets along. The gold
  // material outlives its bundle, and the icon belongs to one that is still open.
  EXPECT_FALSE(knights || materials || knight);
  EXPECT_TRUE(look && icon);

  // What is left of a file that had to be loaded afresh still goes with its bundle.
  textures->LoadAsset("icons.png")->DestroyImmediate();
  const auto afresh = textures->LoadAsset("icons.png");
  EXPECT_TRUE(afresh);
  textures->Unload(true);
  EXPECT_FALSE(icon || afresh);
}

TEST_F(Bundles, MayBeUnloadedByWhoeverHearsOfAFault) {
  const auto bundle = Open({{"a.prefab", Leading("nowhere")}, {"b.txt", ""}});
  // Kept in a variable because the same callback has to be removed below. It refers to the local
  // bundle, so it must not stay hooked after this test.
  const Callback<void(const LogMessage&)> unload = [&](const LogMessage&) { bundle->Unload(true); };
  Log::Hook() += unload;
  EXPECT_THAT(bundle->LoadAllAssets(), IsEmpty());
  Log::Hook() -= unload;
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nowhere")));
}

TEST_F(Bundles, UnusedAssetsGoLinkByLinkAndUsedOnesStay) {
  const auto bundle = Open({{"vain.prefab", ObjectWith(R"("next": {"object": "one"},
                                                          "look": {"asset": "gold.mat"})")}});
  const auto liveAfterUnloading = [] {
    UnloadUnusedAssets();
    // Freeing one asset may leave the next without a user, so the count is taken only after some
    // frames have passed.
    Step(6);
    return ObjectTable::LiveCount();
  };
  const auto before = ObjectTable::LiveCount();
  // A handle to a single component keeps the whole prefab alive, with all that it refers to: the
  // count does not drop until the handle is cleared.
  auto component = knights->LoadAsset("knight", Outfit::kType);
  const auto withKnight = ObjectTable::LiveCount();
  EXPECT_EQ(liveAfterUnloading(), withKnight);
  component = nullptr;
  EXPECT_EQ(liveAfterUnloading(), before);

  EXPECT_TRUE(bundle->LoadAsset("vain"));
  EXPECT_EQ(liveAfterUnloading(), before);

  const auto sprite = textures->LoadAsset("icons", Sprite::kType);
  liveAfterUnloading();
  EXPECT_EQ(textures->LoadAsset("icons", Sprite::kType), sprite);
}

TEST_F(Bundles, OfferTheirScenesWhileOpen) {
  const auto bundle =
      Open({{"maps/camp.scene", fmt::format(R"({{"objects": [{}]}})", Leading("knight.prefab"))}});
  for (const char* name : {"camp", "maps/camp.scene"}) {
    Scenes::Load(name);
    Step();
    EXPECT_EQ(Scenes::CurrentName(), name);
    EXPECT_EQ(OutfitOf(SceneObject::Find("one")).next->icon->Name(), "right");
  }
  bundle->Unload(true);
  EXPECT_THAT(FailureOf([] { Scenes::Load("camp"); }), HasSubstr("no scene"));
}

TEST_F(Bundles, TheManifestListsDependenciesFirstAndOutlivesItsBundle) {
  // The hat and the hero need each other. For "hero", skin brings base before it, then the hat
  // follows with base already listed, and the hero itself is left out. The quotes in the name test
  // the encoding.
  WriteBundle(
      path, {{std::string(kManifestAssetName), EncodeManifest({{"hero", {"skin", "a \"hat\""}},
                                                               {"skin", {"base"}},
                                                               {"a \"hat\"", {"base", "hero"}}})}});
  const auto bundle = AssetBundle::Open(path);
  const auto manifest =
      bundle->LoadAsset(kManifestAssetName, AssetBundleManifest::kType).As<AssetBundleManifest>();
  bundle->Unload(false);
  Step();
  EXPECT_THAT(manifest->GetAllDependencies("hero"), ElementsAre("base", "skin", "a \"hat\""));
  EXPECT_THAT(manifest->GetAllDependencies("a \"hat\""), ElementsAre("base", "skin", "hero"));
  EXPECT_THAT(manifest->GetAllDependencies("stranger"), IsEmpty());
}

}  // namespace
}  // namespace kv

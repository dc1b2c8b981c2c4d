/*
 * Checks the loader's synchronous side: which file a path leads to, when a bundle and its objects
 * go, and what Init, Reset, a restart or a second loader leave behind. Nearly all tests boot the
 * same small set of bundles through the fixture and act through the script's `loader`. Results are
 * then read in three places: reference counts from the loader, open bundles from the engine
 * itself, and warnings from the log. Files are removed or replaced before the load or Init that
 * would read them.
 */
#include "bundle_loader_fixture.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace kv {
namespace {

TEST_F(BundleLoader, ABundleGoesWithItsObjectsAtItsLastReference) {
  Start();
  Run(R"(b, c = loader:LoadAsset('b.txt'), loader:LoadAsset('c.txt')
         assert(b.text == 'B' and loader:LoadAsset('b.txt') == b)
         assert(loader.resInAbCache['b.ab']['b.txt'] == b))");
  // A repeated load returns the cached object but still counts. d.ab is needed by both bundles and
  // gets a reference with each load: 2 + 1 = 3.
  EXPECT_THAT((std::array{Count("b.ab"), Count("c.ab"), Count("d.ab")}), ElementsAre(2, 1, 3));

  Run("loader:unLoadAsset('b.txt'); assert(alive(b))");
  // The last reference to b.ab destroys its objects, while d.ab stays open because c.ab still
  // needs it.
  Run("loader:UnLoadAsset('b.txt'); assert(not alive(b) and alive(c))");
  EXPECT_TRUE(Eval<bool>("next(loader.resInAbCache['b.ab']) == nil"));
  EXPECT_TRUE(Loader().IsOpen("d.ab"));

  // The second unload of c.txt and that of an unlisted path change nothing, so the count stops at
  // 0 and does not go negative.
  Run("loader:UnLoadAsset('c.txt'); loader:UnLoadAsset('c.txt'); loader:UnLoadAsset('unlisted')");
  EXPECT_EQ(Count("d.ab"), 0);
  EXPECT_EQ(Count("allshader.ab"), 2);
  EXPECT_TRUE(Loader().IsOpen("allshader.ab"));
  EXPECT_EQ(OpenBundles(), 1);
}

TEST_F(BundleLoader, CompletesExtensionsAndTellsItsThreeFormsApart) {
  const std::string png = PlainPng(2, 2);
  Start({{"ui_main",
          {{"p.png", png},
           {"p.prefab", R"({"name": "P"})"},
           {"p.mat", R"({"shader": {"asset": "p.shader"}})"},
           {"p.shader", "#pragma name \"P\""},
           {"common/q.png", png}}}});
  // Without a type the prefab wins over the other files called p. Asking for a material finds
  // p.mat, and asking for a text, of which there is none, falls back to the prefab.
  EXPECT_TRUE(Eval<Handle<Object>>("loader:LoadAsset('p')").As<SceneObject>());
  EXPECT_TRUE(Eval<Handle<Object>>("loader:LoadAsset('p', Engine.Material)").As<Material>());
  EXPECT_TRUE(Eval<Handle<Object>>("loader:LoadAsset('p', Engine.TextAsset)").As<SceneObject>());
  EXPECT_TRUE(Eval<Handle<Object>>("loader:LoadAsset('common/q')").As<Texture>());
  // The path in common is still loaded and counted; the error is just reported beside it.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("shoud not start with common")));
  EXPECT_EQ(Count("ui_main"), 4);

  // Given two strings, the first names the bundle, and 'UI/Main' leads to ui_main.
  EXPECT_TRUE(Eval<Handle<Object>>("loader:LoadAsset('UI/Main', 'p.png')").As<Texture>());
  Run("assert(loader:LoadAsset('none') == nil and loader:LoadAllAssets('p') == nil)");
  Run("loader:UnLoadAsset('p')");
  // The count was 4 before and one unload makes it 3, so the calls in between have left no
  // reference behind. The unload completes 'p' just as the load did.
  EXPECT_EQ(Count("ui_main"), 3);

  // Loading all assets returns everything in the bundle of that path, here b.txt and b2.txt.
  // Bundle names ignore case.
  Run(R"(assert(#loader:LoadAllAssets('b.txt') == 2)
         assert(loader:LoadAssetBunleByResPath('b.txt') == loader:LoadAssetBundle('B.ab', true)))");
  EXPECT_EQ(Count("b.ab"), 2);
}

TEST_F(BundleLoader, AFailedLoadWarnsAndKeepsItsReference) {
  Start();
  std::filesystem::remove(FileOf("d.ab"));
  std::filesystem::remove(FileOf("c.ab"));
  // The first load fails because d.ab is missing, yet its reference stays, so the caller has to
  // unload after a failure as well.
  Run("assert(loader:LoadAsset('b.txt') == nil)");
  EXPECT_EQ(log.Count("load ab fail:d.ab"), 1);
  EXPECT_EQ(Count("b.ab"), 1);

  // The dependency is not tried again.
  Run("assert(loader:LoadAsset('b.txt').text == 'B' and loader:LoadAsset('c.txt') == nil)");
  EXPECT_EQ(log.Count("load ab fail:" + FileOf("c.ab").string()), 1);
  Run("loader:LoadAsync('d.txt', note('d')); loader:LoadAsync('b2.txt', note('b2'))");
  EXPECT_EQ(TakeAnswers(2), "d=nil b2=B2");
}

TEST_F(BundleLoader, NoNameLeadsOutOfTheBundleFolder) {
  Start({{"e.ab", {{"e.txt", "E"}}, {"../out.ab"}}});
  // A real bundle is put at that place, so the failures come from the name and not from a missing
  // file.
  std::filesystem::copy_file(FileOf("d.ab"), FileOf("../out.ab"));
  Run(R"(loader.resAbMap = { ['d.txt'] = '../out.ab', ['e.txt'] = 'e.ab' }
         loader:LoadAsync('d.txt', note('d')))");
  EXPECT_EQ(TakeAnswers(1), "d=nil");
  Run("loader:UnLoadAsset('d.txt'); assert(loader:LoadAsset('e.txt') == nil)");
  // One warning comes from the direct request for d.txt, the other from e.ab, which names the same
  // file as its dependency.
  EXPECT_EQ(log.Count("load ab fail:../out.ab"), 2);
  EXPECT_EQ(OpenBundles(), 1);
}

TEST_F(BundleLoader, InitReadsEverythingAnewAndPrefersAPatchedList) {
  Start();
  Run("b = loader:LoadAsset('b.txt'); loader:Reset()");
  // Reset also forgets the list, so no path leads anywhere until Init reads it again.
  Run("assert(not alive(b) and loader:LoadAsset('b.txt') == nil)");
  EXPECT_EQ(OpenBundles(), 0);

  folder.Write("data/patch/data/AssetBundles/ablist.txt", "c.txt,c.ab\r\nb.txt,c.ab\r\n");
  Run("loader:Init(); c = loader:LoadAsset('c.txt')");
  Run("assert(c.text == 'C' and loader:LoadAsset('b.txt') == nil)");
  // The patched list sends b.txt to c.ab, which has no such file. That load gives nil but still
  // counts, so c.ab stands at 2.
  EXPECT_EQ(Count("c.ab"), 2);
  Run("loader:Init(); assert(not alive(c))");

  std::filesystem::remove(FileOf("allshader.ab"));
  EXPECT_THAT(ErrorOf("loader:Init()"), HasSubstr("allshader.ab"));
  std::filesystem::remove(FileOf("AssetBundles"));
  // allshader.ab is still missing as well, so this message shows that Init gets to the manifest
  // first.
  EXPECT_THAT(ErrorOf("loader:Init()"), HasSubstr("manifest"));
}

TEST_F(BundleLoader, FindsShadersByTheirOwnName) {
  Start(
      {{"allshader.ab",
        {{"a.shader", "#pragma name \"Game/Sky\""}, {"b.shader", "#pragma name \"Game/Water\""}}}});
  Run("assert(loader:FindShader('Game/Water').name == 'Game/Water')");
  // A shader is found by the whole name that it declares; neither its file name nor the last part
  // of the name will do.
  Run("assert(loader:FindShader('Water') == nil)");
  Run("loader:Reset(); assert(loader:FindShader('Game/Water') == nil)");
}

TEST_F(BundleLoader, TheTextureRuleGoesByTheShadersName) {
  Start();
  const std::array maps = {"_MainTex",  "_BumpMap",  "_BumpMap1",
                           "_BumpMap2", "_BumpMap3", "_SpecGlossMap"};
  const std::pair<std::string, std::vector<bool>> cases[] = {
      {"Game/Standard Terrain3 Low", {true, false, false, false, false, true}},
      {"Game/Standard Environment_Floor", {true, false, true, true, true, false}},
      {"Game/Standard", {true, true, true, true, true, true}}};
  // A material without a shader exists during every round, and the rule has to pass over it.
  const auto withoutShader = MakeCounted<Material>();
  for (const auto& [shaderName, kept] : cases) {
    const auto material = MakeCounted<Material>(MakeCounted<Shader>(""));
    material->GetShader()->SetName(shaderName);
    std::vector<Handle<Texture>> textures;
    for (const char* map : maps) {
      // The list holds plain handles, which turn false once a texture is destroyed.
      material->SetTexture(PropertyId(map), textures.emplace_back(MakeCounted<Texture2D>(1, 1)));
    }
    Run("loader:UnloadUnusedSceneTextures()");
    for (std::size_t i = 0; i < maps.size(); ++i) {
      EXPECT_EQ(static_cast<bool>(textures[i]), kept[i]) << shaderName << maps[i];
    }
  }
}

TEST_F(BundleLoader, TheTextureRuleReachesEveryRendererUnderARoot) {
  Start();
  SceneObject& root = SceneObject::Create("root");
  SceneObject& hidden = SceneObject::Create("hidden");
  // The bumpy child is inactive, so the search below the root has to include inactive objects, and
  // it must get past a renderer without a material on its way.
  hidden.GetTransform().SetParent(&root.GetTransform());
  hidden.SetActive(false);
  root.AddComponent<MeshRenderer>();  // without a material

  const auto addBumpyFloor = [](SceneObject& object) {
    const auto material = MakeCounted<Material>(MakeCounted<Shader>(""));
    material->GetShader()->SetName("Game/Standard Environment_Floor");
    const auto bumps = MakeCounted<Texture2D>(1, 1);
    material->SetTexture(PropertyId("_BumpMap"), bumps);
    object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    return bumps;
  };
  const auto inside = addBumpyFloor(hidden);
  const auto outside = addBumpyFloor(SceneObject::Create("elsewhere"));
  Run("loader:UnloadUnusedPrefabTextures(Engine.SceneObject.Find('root'))");
  EXPECT_FALSE(inside);
  EXPECT_TRUE(outside);
}

TEST_F(BundleLoader, ARestartLeavesOneEmptyLoader) {
  Start();
  // Each round restarts with an asset held and a load under way. The load has `error` as its
  // callback, which would raise if an answer still came. The script's OnDestroy loads another
  // asset while the scene goes down.
  for (int i = 0; i < 3; ++i) {
    const auto asset = Eval<Handle<Object>>("loader:LoadAsset('b.txt')");
    Run(R"(loader:LoadAsync('c.txt', error)
           function onDestroy() print('last ' .. KvAssetBundleLoader.Instance():LoadAsset('b2.txt').text) end)");
    Scenes::LoadNow("start");
    EXPECT_FALSE(asset);
    // Checked before any further frame: the new loader exists but has not been initialised, so its
    // map is empty.
    EXPECT_THAT(Loader().resAbMap, IsEmpty());
    EXPECT_EQ(OpenBundles(), 0);

    // Boot logged the first start, so round 0 waits for the second.
    StepUntil([&] { return log.Count("KvMain start lua/main") == i + 2; });
    EXPECT_EQ(ObjectTable::FindAll(KvAssetBundleLoader::kType).size(), 1);
    EXPECT_EQ(SceneObject::Find("AssetBundleLoader"), &Loader().GetSceneObject());
  }
  Run("function onDestroy() print('last ' .. loader:LoadAsset('b2.txt').text) end");
  FrameLoop::ShutDown();
  // Three restarts and the shutdown each ran the callback, and the loader could still load in all
  // four.
  EXPECT_EQ(log.Count("last B2"), 4);
}

TEST_F(BundleLoader, ANewerLoaderTakesOverAndADestroyedOneLeavesNothingOpen) {
  Start();
  Run(R"(b = loader:LoadAsset('b.txt')
         child = Engine.SceneObject('Child')
         child.transform:SetParent(loader.transform)
         newer = Engine.SceneObject('Newer'):AddComponent(KvAssetBundleLoader))");
  Step();
  // The older loader and its assets go within a frame, but an object that was merely parented to
  // it lives on.
  Run("assert(not alive(loader) and not alive(b) and alive(child))");
  Run(R"(assert(KvAssetBundleLoader.Instance() == newer)
         newer:Init()
         newer:LoadAsset('d.txt')
         newer:LoadAsync('c.txt', note('dropped'))
         Engine.Object.DestroyImmediate(newer.sceneObject)
         assert(KvAssetBundleLoader.Instance() == nil))");
  // Waiting for no answers still gives the dropped load time to show itself.
  EXPECT_EQ(TakeAnswers(0), "");
  EXPECT_EQ(OpenBundles(), 0);

  Restart();
  EXPECT_EQ(Eval<std::string>("loader:LoadAsset('b.txt').text"), "B");
}

}  // namespace
}  // namespace kv

/*
 * Decodes asset files of each kind, builds them with links to one another, and damages them to see
 * that errors name the right file. SetUp writes a chain to disk: the hero medal uses the gold
 * material and a sprite, and the material uses a shader and the same image. Some tests load it
 * through Resources, while others call Decode and Build directly on sources held in memory. Medal
 * and Ribbon exist to give data assets and components some references to fill.
 */
#include "engine/assets/importer.h"

#include "engine/assets/data_asset.h"
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/sprite.h"
#include "engine/base/describe.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "support/bundles.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

struct Medal : DataAsset {
  KV_TYPE(DataAsset)

 public:
  Handle<Sprite> icon;
  Handle<Material> look;
};

const Type Medal::kType =
    Describe<Medal>("Medal").Field<&Medal::icon>("icon").Field<&Medal::look>("look");

struct Ribbon : Component {
  KV_TYPE(Component)

 public:
  Handle<Medal> medal;
  Handle<Ribbon> next;
};

const Type Ribbon::kType =
    Describe<Ribbon>("Test.Ribbon").Field<&Ribbon::medal>("medal").Field<&Ribbon::next>("next");

// Three corners on the ground, with only positions and one submesh filled in. The cross product of
// its first two edges, (0, 0, 2) and (4, 0, 0), is (0, 8, 0), so it faces up.
const MeshData kTriangle{{{0, 0, 0}, {0, 0, 2}, {4, 0, 0}}, {}, {}, {}, {}, {{0, 1, 2}}};

class Importing : public Engine {
 protected:
  void SetUp() override {
    folder.Write("icons.png", PlainPng(8, 4));
    folder.Write("icons.png.meta", R"({"filter": "point", "sprites": [
      {"name": "left", "rect": [0, 0, 4, 4]},
      {"name": "right", "rect": [4, 0, 4, 4], "border": [1, 1, 1, 1]}]})");
    folder.Write("glow.shader", "#pragma name \"Test/Glow\"\n");
    folder.Write("gold.mat", R"({"shader": {"asset": "glow.shader"}, "keywords": ["SHINY"],
      "properties": {"_Gloss": 0.5, "_Color": "#ff0000", "_MainTex": {"asset": "icons.png"}}})");
    folder.Write("hero.asset", R"({"type": "Medal", "look": {"asset": "gold.mat"},
      "icon": {"asset": "icons.png", "name": "right"}})");
    Resources::Mount(folder.Path());
  }
};

TEST_F(Importing, AssetsOfEveryKindReferToEachOther) {
  const auto request = Resources::LoadAsync("hero");
  // Even a small asset is not ready in the call that asks for it; frames must pass first.
  EXPECT_FALSE(request->IsDone());
  StepUntil([&] { return request->IsDone(); });
  const Medal& medal = *request->GetAsset().As<Medal>();

  EXPECT_EQ(medal.icon->GetRect(), (Rect{4, 0, 4, 4}));
  EXPECT_EQ(medal.icon->Border(), Vector4(1));
  EXPECT_EQ(medal.icon->GetTexture()->filterMode, FilterMode::Point);
  // Both references lead to icons.png and must share one texture, not hold a copy each.
  EXPECT_EQ(medal.look->GetTexture(PropertyId("_MainTex")), medal.icon->GetTexture());
  EXPECT_EQ(medal.look->GetFloat(PropertyId("_Gloss")), 0.5F);
  EXPECT_EQ(medal.look->GetColor(PropertyId("_Color")), (Color{1, 0, 0, 1}));
  EXPECT_TRUE(medal.look->IsKeywordEnabled("SHINY"));
  EXPECT_EQ(medal.look->GetShader(), Shader::Find("Test/Glow").Get());
}

TEST_F(Importing, AnAtlasStaysWhileOneOfItsSpritesIsUsed) {
  Handle<Sprite> sprite = Resources::Load<Sprite>("icons");
  // A plain pointer keeps nothing alive, so the sprite's handle alone must hold the atlas through
  // the unload.
  const Texture2D* texture = sprite->GetTexture();
  Resources::UnloadUnused();
  EXPECT_EQ(Resources::Load<Texture2D>("icons").Get(), texture);

  sprite = nullptr;
  Resources::UnloadUnused();
  Step();
  EXPECT_THAT(ObjectTable::FindAll(Texture::kType), IsEmpty());
}

TEST_F(Importing, AFaultyFileIsNamedAndLeavesNothingBehind) {
  MeshData badIndex = kTriangle;
  // The mesh has three corners, so 2 is the highest index allowed.
  badIndex.submeshes[0][2] = 3;
  const std::pair<AssetSource, const char*> cases[] = {
      {{"a.png", "not an image"}, "a.png: this is no PNG"},
      {{"a.png", PlainPng(2, 2), R"({"sprites": [{"name": "s", "rect": [1, 1, 2, 2]}]})"},
       "a.png.meta: sprites[0].rect: the sprite lies outside"},
      {{"a.mat", R"({"shader": "Nowhere"})"}, "a.mat: shader: there is no shader"},
      {{"a.mat", R"({"shader": )"}, "a.mat"},
      {{"a.asset", R"({"type": "SceneObject"})"}, "a.asset: type: there is no data asset type"},
      {{"a.asset", R"({"type": "Medal", "size": 1})"}, "a.asset: size"},
      {{"a.obj", "v 0 0 0"}, "a.obj: a model must be under assets/"},
      {{"a.obj", EncodeMesh(badIndex)}, "a.obj: a mesh has an index outside"},
      {{"a.obj", EncodeMesh(kTriangle).substr(0, 8) + "\xff\xff\xff\xff"}, "cut short"},
  };
  const std::size_t objects = ObjectTable::LiveCount();
  for (const auto& [source, message] : cases) {
    // Decoding and building share one check, so a fault may come to light in either step.
    EXPECT_THAT(FailureOf([&] { Decode(source)->Build(Resources::AssetLinker()); }),
                HasSubstr(message));
  }
  // Whatever had been made before an error must be gone again, without a frame in between.
  EXPECT_EQ(ObjectTable::LiveCount(), objects);
}

// Each cut of a document, and each byte of it with a bit flipped, gives the asset or else an error
// that names the file. A cut gives no asset, except the empty sidecar, which is none at all.
TEST_F(Importing, CutOrBitFlippedDocumentsGiveTheirAssetOrAnError) {
  // Parent and child refer to each other, the child by the id "a" and the parent by the path
  // "a/b", so neither can be linked before both exist.
  const std::string ribbons = R"({"name": "a", "id": "a",
      "children": [{"name": "b", "position": [0, 1, 0], "components": [
        {"type": "Test.Ribbon", "medal": {"asset": "hero.asset"}, "next": {"object": "a"}}]}],
      "components": [{"type": "Test.Ribbon", "next": {"object": "a/b"}}]})";
  const std::string meta = R"({"filter": "point",
      "sprites": [{"name": "s", "rect": [0, 0, 4, 4], "border": [1, 1, 1, 1]}]})";
  const AssetSource cases[] = {
      {"a.prefab", ribbons},
      {"camp.scene", R"({"objects": [)" + ribbons + R"(, {"name": "c", "tag": "Untagged"}]})"},
      {"a.mat", ReadFile(folder.Path() / "gold.mat")},
      {"a.asset", ReadFile(folder.Path() / "hero.asset")},
      {"a.png", PlainPng(8, 4), meta},
  };
  // This must match what FailureOf returns when nothing is thrown. The check on the undamaged
  // document stops the test if it does not.
  constexpr std::string_view kNoFailure = "nothing was thrown";
  std::optional<SceneFile> scene;
  // Registered once, and gives whatever scene holds at that moment under any name, so each variant
  // only has to replace it.
  Scenes::AddSource([&](std::string_view) { return scene; });

  for (const AssetSource& source : cases) {
    // For the image its sidecar is damaged and the pixels stay whole. Errors must then name the
    // .meta file.
    const bool isSidecar = !source.sidecar.empty();
    const std::string& document = isSidecar ? source.sidecar : source.content;
    const std::string name = source.path + (isSidecar ? ".meta" : "");
    const auto failureOf = [&](std::string variant) {
      AssetSource damaged = source;
      (isSidecar ? damaged.sidecar : damaged.content) = std::move(variant);
      return FailureOf([&] {
        const auto built = Decode(damaged)->Build(Resources::AssetLinker());
        // A scene asset only hands over its JSON here. Loading it as well brings out faults in the
        // objects themselves.
        if (const auto file = built.front().As<SceneAsset>()) {
          scene = SceneFile{file->GetJson(), Resources::AssetLinker()};
          Scenes::LoadNow("camp");
        }
      });
    };
    const auto check = [&](const std::string& variant, bool isCut) {
      const std::string failure = failureOf(variant);
      if (failure == kNoFailure) {
        EXPECT_FALSE(isCut && !variant.empty()) << variant;
      } else {
        EXPECT_THAT(failure, HasSubstr(name)) << variant;
      }
    };
    ASSERT_EQ(failureOf(document), kNoFailure) << name;
    // Each document ends with its closing brace, so even the longest cut, one byte short, is
    // incomplete.
    for (std::size_t size = 0; size < document.size(); ++size) {
      check(document.substr(0, size), /*isCut=*/true);
    }
    for (std::size_t at = 0; at < document.size(); ++at) {
      std::string flipped = document;
      // The bit moves on with the position: byte 0 loses or gains bit 0, byte 9 bit 1. Some
      // results are still valid, as when a "0" turns into a "1", so both outcomes are allowed.
      flipped[at] = static_cast<char>(flipped[at] ^ 1 << at % 8);
      check(flipped, /*isCut=*/false);
    }
  }
  // Takes away what the damaged variants logged, since only thrown failures are judged here.
  log.TakeErrors();
}

TEST_F(Importing, AMeshKnowsItsBoundsAndFacesItsClockwiseSide) {
  // The capitals show that the extension's case does not matter. A mesh refers to no other asset,
  // so it is built without a linker.
  const auto mesh = Decode({"a.FBX", EncodeMesh(kTriangle)})->Build(nullptr).front().As<Mesh>();
  EXPECT_THAT(mesh->GetBounds().center, IsNear({2, 0, 1}));
  mesh->RecalculateNormals();
  EXPECT_THAT(mesh->Data().normals, testing::Each(IsNear(kUp)));
}

}  // namespace
}  // namespace kv

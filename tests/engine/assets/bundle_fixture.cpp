/*
 * Builds three bundles that lean on one another, so that tests can follow references between them.
 * The knight prefab points to the gold material and to the right half of the icons, and the
 * material points to the icons and to a shader that lies in the mounted folder instead of a
 * bundle. The string helpers make more prefabs, Open packs them, and Await steps frames until a
 * request is done.
 */
#include "bundle_fixture.h"

#include "engine/assets/resources.h"
#include "engine/base/describe.h"

namespace kv {

const Type Outfit::kType = Describe<Outfit>("Test.Outfit")
                               .Field<&Outfit::look>("look")
                               .Field<&Outfit::icon>("icon")
                               .Field<&Outfit::next>("next");

void Bundles::SetUp() {
  folder.Write("resources/plain.shader", "");
  Resources::Mount(folder.Path() / "resources");
  textures = Open({{"ui/Icons.png", PlainPng(8, 4)},
                   {"ui/Icons.png.meta", R"({"sprites": [{"name": "left", "rect": [0, 0, 4, 4]},
                                                        {"name": "right", "rect": [4, 0, 4, 4]}]})"},
                   {"ui/icons.txt", "two of them"}});
  materials = Open({{"gold.mat", R"({"shader": {"asset": "plain.shader"},
                                     "properties": {"_MainTex": {"asset": "ui/Icons.png"}}})"}});
  knights = Open({{"knight.prefab", ObjectWith(R"("look": {"asset": "gold.mat"},
                      "icon": {"asset": "ui/Icons.png", "name": "right"})")}});
}

Handle<AssetBundle> Bundles::Open(std::vector<BundleEntry> files) {
  // The vector is the function's own copy, so the caller's names stay as they were.
  for (BundleEntry& file : files) file.name.insert(0, kAssetNamePrefix);
  // Every call writes to the same path, so after SetUp the file there is the knights' bundle.
  WriteBundle(path, files);
  return AssetBundle::Open(path);
}

Handle<Object> Bundles::Await(const std::shared_ptr<AssetRequest>& request) {
  StepUntil([&] { return request->IsDone(); });
  return request->GetAsset();
}

// Doubled braces come out single. The fields follow a comma, so at least one must be given.
std::string Bundles::ObjectWith(std::string_view outfitFields) {
  return fmt::format(R"({{"name": "one", "components": [{{"type": "Test.Outfit", {}}}]}})",
                     outfitFields);
}

std::string Bundles::Leading(std::string_view nextPath) {
  return ObjectWith(fmt::format(R"("next": {{"asset": "{}"}})", nextPath));
}

Outfit& Bundles::OutfitOf(const Handle<Object>& object) {
  return *Handle<Outfit>(object.As<SceneObject>()->GetComponent<Outfit>());
}

Texture* Bundles::TextureOf(const Handle<Object>& object) {
  return OutfitOf(object).look->GetTexture(PropertyId("_MainTex"));
}

}  // namespace kv

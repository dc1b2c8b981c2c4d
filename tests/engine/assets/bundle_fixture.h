// The fixture for tests of open bundles: a knight, whose material and texture lie in other bundles.
#pragma once

#include "engine/assets/asset_bundle.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/scene/scene_object.h"
#include "support/bundles.h"
#include "support/engine.h"

namespace kv {

struct Outfit : Component {
  KV_TYPE(Component)

 public:
  Handle<Material> look;
  Handle<Sprite> icon;
  Handle<Outfit> next;
};

class Bundles : public Engine {
 protected:
  void SetUp() override;

  // Writes the files, by resource path, as a bundle, and opens it.
  Handle<AssetBundle> Open(std::vector<BundleEntry> files);
  Handle<Object> Await(const std::shared_ptr<AssetRequest>& request);

  static std::string ObjectWith(std::string_view outfitFields);
  static std::string Leading(std::string_view nextPath);
  static Outfit& OutfitOf(const Handle<Object>& object);
  static Texture* TextureOf(const Handle<Object>& object);

  const std::filesystem::path path = folder.Path() / "test.ab";
  Handle<AssetBundle> textures, materials, knights;
};

}  // namespace kv

// Eight built-in sprite assets, each filled on demand with the sprites of one atlas in the bundles,
// so that texts on distance fields can show any image of any atlas.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/string_map.h"
#include "engine/text/sprite_asset.h"

namespace kv {

// One filled slot.
class SpriteAssetContainer {
 public:
  SpriteAssetContainer() = default;
  explicit SpriteAssetContainer(std::string atlasPath) : atlasPath(std::move(atlasPath)) {}

  // Puts the atlas's sprites and picture into the slot's asset. Without all three assets and a
  // slot number it logs which are missing, and fails; so it does when two sprites share a name.
  bool HandleAsset();
  // -1 when the atlas has no sprite of exactly that name.
  int GetIndexByName(std::string_view imageName) const;

  Handle<SpriteAsset> dstAsset;  // the built-in "Sprite Assets/SpriteAsset" + slot number
  Handle<SpriteAsset> srcAsset;  // the atlas's own, atlas path + ".asset"
  Handle<Texture2D> atlas;       // atlas path + ".png"
  std::string atlasPath;         // lower case, without a '/' at its end
  int assetIndex = -1;           // the slot number, once it has one
  int refCount = 1;              // rises with every later lookup
  StringMap<int> indexDic;       // sprite name to index in the slot's list
};

// Not for scripts: they reach it through GlyphRichText. A slot stays filled for the run, however
// few texts still show its atlas, unless the atlas is unloaded with its bundle, as at a restart.
class SpriteAssetExtend {
 public:
  static constexpr std::string_view s_PreDefinePath = SpriteAsset::kFolder;
  static constexpr std::string_view s_PreDefineName = "SpriteAsset";
  static constexpr int s_MaxAtlasCount = 8;

  // "UI/Atlas/Common/Btn_OK.png" is the sprite "btn_ok" of the atlas "ui/atlas/common": gives its
  // index in the slot that holds that atlas, and the slot asset's name, "SpriteAsset" + slot
  // number. For an image that cannot be found -1, and the name of its slot or, without one, "".
  static int GetSpriteAssetInfo(std::string_view imagePath, std::string& atlasName);
  // The slot with that atlas, filled from the bundles at its first lookup; null when the atlas's
  // assets cannot be loaded or no slot is free.
  static std::shared_ptr<SpriteAssetContainer> GetContainer(std::string_view atlasPath);
  // Starts an empty table. The slot assets keep what they hold until their slot is filled again,
  // and nothing is unloaded.
  static void ResetAllSpriteAssets();
  // Logs a line for each slot: "NULL" for a free one, else its number, atlas and count.
  static void LogSlots();

 private:
  using Table = std::array<std::shared_ptr<SpriteAssetContainer>, s_MaxAtlasCount>;
  static Table& s_SpriteAssets();
};

}  // namespace kv

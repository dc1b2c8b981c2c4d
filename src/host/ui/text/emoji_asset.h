// The stored records of emoji: atlases of emoji pictures, and the profile that tells which atlas
// holds which emoji numbers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "engine/base/math.h"

namespace kv {

// As recorded with the content; nothing reads it, since the frame count decides.
enum class EmojiType : std::int32_t { e_SingleStatic = 0, e_MultiDynamitic = 1 };

// One emoji of an atlas. The frames of an animated one lie side by side along the texture's x
// axis, each as wide as the first.
struct EmojiInfo {
  static const Type kType;

  int emojiIndex = 0;  // as recorded with the content; nothing reads it
  EmojiType emojiType = EmojiType::e_SingleStatic;
  // The corners of the first frame: top left, top right, bottom right, bottom left.
  std::array<Vector2, 4> uv{};
  Vector2 size{0};  // in text units
  int frameCount = 1;

  // What the emoji shader reads from a vertex's second coordinates: the frame count, and the
  // width of the whole strip of frames (1 for a still emoji).
  Vector2 StripData() const;
};

// A texture of emoji, which covers the emoji numbers from `startIndex` on.
class EmojiAsset : public DataAsset {
  KV_TYPE(DataAsset)

 public:
  // None outside the atlas's numbers and list.
  std::shared_ptr<EmojiInfo> GetEmojiInfo(int index) const;
  std::shared_ptr<EmojiInfo> GetLocalEmojiInfo(int index) const;  // by place in the list

  void Release();

  Material* EmojiMaterial() const { return emojiMat.Get(); }
  void SetEmojiMaterial(Handle<Material> material) { emojiMat = std::move(material); }

  std::string assetName;
  int startIndex = 0;
  int emojiCount = 0;
  Handle<Texture2D> emojiTexture;
  Handle<Material> emojiMat;  // made by EmojiUtils::LoadEmojiAsset, not stored
  std::vector<std::shared_ptr<EmojiInfo>> emojiInfoList;  // in number order
};

// A row of the profile: the atlas that holds `emojiCount` numbers from `indexStart` on.
struct EmojiAssetInfo {
  static const Type kType;

  int indexStart = 0;
  int emojiCount = 0;
  std::string assetName;  // below the emoji folder, without ".asset"
};

class EmojiProfiler : public DataAsset {
  KV_TYPE(DataAsset)

 public:
  // The first of the rows in use that holds the number; null for none.
  const EmojiAssetInfo* GetEmojiAssetInfo(int index) const;

  int emojiAssetCount = 0;  // the rows in use
  std::vector<EmojiAssetInfo> allEmojiAssetInfos;
};

}  // namespace kv

// Draws emoji of one atlas as quads, animated by the atlas's material: those of a rich text, or a
// prepared list for the emoji picker.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/graphics/graphic.h"
#include "host/ui/text/emoji_asset.h"

namespace kv {

// Corner k of an emoji (0 top left, 1 top right, 2 bottom right, 3 bottom left) at a position: the
// first frame's texture coordinates, and in the second coordinates the frame count and strip width
// from which the shader finds the frame to show.
UIVertex EmojiVertex(const EmojiInfo& info, int corner, Vector3 position);

// One emoji inside a rich text, which makes and fills it.
class EmojiReplaceInfo : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  int emojiIndex = 0;  // not filled by the rich text
  Handle<EmojiAsset> emojiAsset;
  std::shared_ptr<EmojiInfo> emojiInfo;
  int replaceStartIndex = 0;                               // of the quad tag in the displayed text
  int replaceLength = 0;                                   // characters of the quad tag
  std::optional<std::array<UIVertex, 4>> replaceVertices;  // the corners to draw, once measured
};

enum class EmojiImageType : std::int32_t { eNormal = 0, ePanel = 1 };

// One mesh and one material for all the emoji of an atlas that a text or the picker shows. It
// always renders with the atlas's material, whatever material the graphic is given.
class EmojiImage : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  // Covers the parent exactly and shares its local space. Without a parent or an atlas it logs
  // an error and stays as it is.
  void Init(RectTransform* parentRichText, Handle<EmojiAsset> asset, EmojiImageType type);
  void AddEmoji(std::shared_ptr<EmojiReplaceInfo> emojiReplaceInfo);  // for eNormal
  void SetEmojisVerts(std::span<const UIVertex> verts);               // four a quad, for ePanel
  // Shows that emoji over the whole rectangle, as the picker does.
  void SetEmojiIndex(int emojiIndex);
  void ClearEmojis();
  void SetMaterialDirty() override;
  void Rebuild(CanvasUpdate step) override;

  EmojiAsset* GetEmojiAsset() const { return emojiAsset.Get(); }
  Material* EmojiMaterial() const { return emojiMaterial.Get(); }

  EmojiImageType imageType = EmojiImageType::eNormal;

 protected:
  void OnPopulateMesh(MeshBuilder& toFill) override;

 private:
  void UseMaterial(Handle<Material> material);

  Handle<EmojiAsset> emojiAsset;
  Handle<Material> emojiMaterial;
  std::vector<std::shared_ptr<EmojiReplaceInfo>> emojiReplaceInfos;
  std::vector<UIVertex> emojiVerts;
  Handle<RectTransform> parentRectTran;
  std::array<UIVertex, 4> m_TempVerts{};
};

}  // namespace kv

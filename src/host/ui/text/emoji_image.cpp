#include "host/ui/text/emoji_image.h"

#include <algorithm>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "host/ui/text/emoji_utils.h"

namespace kv {

const Type EmojiReplaceInfo::kType = Describe<EmojiReplaceInfo>("EmojiReplaceInfo");
const Type EmojiImage::kType =
    Describe<EmojiImage>("EmojiImage").Field<&EmojiImage::imageType>("imageType");

UIVertex EmojiVertex(const EmojiInfo& info, int corner, Vector3 position) {
  return {.position = position, .color = kWhite, .uv0 = info.uv[corner], .uv1 = info.StripData()};
}

void EmojiImage::Init(RectTransform* parentRichText, Handle<EmojiAsset> asset,
                      EmojiImageType type) {
  if (!parentRichText || !asset) {
    Log::Error("EmojiImage Init Error!!!");
    return;
  }
  RectTransform& self = GetRectTransform();
  self.SetParent(parentRichText, /*worldPositionStays=*/true);
  parentRectTran = parentRichText;
  self.SetPivot(parentRichText->Pivot());
  self.SetAnchorMin({0, 0});
  self.SetAnchorMax({1, 1});
  self.SetSizeDelta({0, 0});
  self.SetLocalPosition({});
  self.SetLocalRotation({});
  self.SetLocalScale(Vector3(1));

  imageType = type;
  emojiAsset = std::move(asset);
  UseMaterial(emojiAsset->emojiMat);
}

void EmojiImage::AddEmoji(std::shared_ptr<EmojiReplaceInfo> emojiReplaceInfo) {
  emojiReplaceInfos.push_back(std::move(emojiReplaceInfo));
}

void EmojiImage::SetEmojisVerts(std::span<const UIVertex> verts) {
  emojiVerts.assign(verts.begin(), verts.end());
  SetVerticesDirty();
}

void EmojiImage::ClearEmojis() {
  emojiReplaceInfos.clear();
  emojiVerts.clear();
  SetVerticesDirty();
}

void EmojiImage::SetEmojiIndex(int emojiIndex) {
  std::shared_ptr<EmojiInfo> info;
  emojiAsset = EmojiUtils::GetEmojiAsset(emojiIndex, info);
  if (!emojiAsset || !info) {
    Log::Error("EmojiImage SetEmojiIndex Error!!!");
    return;
  }
  UseMaterial(emojiAsset->emojiMat);

  const Rect r = GetRectTransform().GetRect();
  const std::array<UIVertex, 4> quad = {
      EmojiVertex(*info, 0, {r.x, -r.y, 1}),
      EmojiVertex(*info, 1, {r.x + r.width, -r.y, 1}),
      EmojiVertex(*info, 2, {r.x + r.width, -r.y - r.height, 1}),
      EmojiVertex(*info, 3, {r.x, -r.y - r.height, 1}),
  };
  imageType = EmojiImageType::ePanel;
  SetEmojisVerts(quad);
}

// The graphic's own material is kept the same, so that its rebuilds hand this one over too.
void EmojiImage::UseMaterial(Handle<Material> material) {
  emojiMaterial = material;
  SetMaterial(std::move(material));
}

void EmojiImage::SetMaterialDirty() {
  if (IsActiveAndEnabled()) GetCanvasRenderer().SetMaterial(emojiMaterial, nullptr);
}

void EmojiImage::Rebuild(CanvasUpdate step) {
  Graphic::Rebuild(step);
  if (step == CanvasUpdate::PreRender && GetMaterial() != emojiMaterial.Get()) SetMaterialDirty();
}

void EmojiImage::OnPopulateMesh(MeshBuilder& toFill) {
  if (imageType == EmojiImageType::eNormal) {
    for (const std::shared_ptr<EmojiReplaceInfo>& emoji : emojiReplaceInfos) {
      if (!emoji || !emoji->replaceVertices) continue;
      m_TempVerts = *emoji->replaceVertices;
      toFill.AddQuad(m_TempVerts);
    }
  } else if (imageType == EmojiImageType::ePanel) {
    for (std::size_t q = 0; 4 * q + 3 < emojiVerts.size(); ++q) {
      std::copy_n(emojiVerts.begin() + static_cast<std::ptrdiff_t>(4 * q), 4, m_TempVerts.begin());
      toFill.AddQuad(m_TempVerts);
    }
  }
}

}  // namespace kv

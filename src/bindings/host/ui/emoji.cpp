#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "bindings/host/ui.h"
#include "bindings/own_object.h"
#include "engine/base/error.h"
#include "host/ui/text/emoji_panel.h"
#include "host/ui/text/emoji_utils.h"
#include "script/class.h"
#include "script/lua_delegation.h"

namespace kv {
namespace script {

// An emoji's record crosses as a plain table with its fields' names, and is copied.
template <>
struct Convert<std::shared_ptr<EmojiInfo>> : ConvertRecord {
  static void Push(lua_State* l, const std::shared_ptr<EmojiInfo>& info) {
    if (!info) return PushNil(l);
    PushNewTable(l, 0);
    WriteField(l, "emojiIndex", info->emojiIndex);
    WriteField(l, "emojiType", info->emojiType);
    WriteField(l, "uv", std::span<const Vector2>(info->uv));
    WriteField(l, "size", info->size);
    WriteField(l, "frameCount", info->frameCount);
  }
};

}  // namespace script

namespace {

// Scripts hand over a copy of their list.
void SetEmojisVerts(EmojiImage& image, const std::vector<UIVertex>& verts) {
  image.SetEmojisVerts(verts);
}

// The four corners of an emoji in a rich text, or none before they are measured: an empty list.
std::vector<UIVertex> ReplaceVertices(const EmojiReplaceInfo& info) {
  if (!info.replaceVertices) return {};
  return {info.replaceVertices->begin(), info.replaceVertices->end()};
}
void SetReplaceVertices(EmojiReplaceInfo& info, const std::vector<UIVertex>& corners) {
  if (corners.empty()) {
    info.replaceVertices.reset();
    return;
  }
  if (corners.size() != 4) {
    throw Error(ErrorKind::Argument, "an emoji has 4 corners, not {}", corners.size());
  }
  info.replaceVertices.emplace();
  std::ranges::copy(corners, info.replaceVertices->begin());
}

}  // namespace

void Lua_EmojiImage::reg(lua_State* l) {
  using Self = EmojiImage;
  script::Class<Self, MaskableGraphic>(l, "EmojiImage")
      .Constructor<&NewOnOwnObject<Self>>()
      .Method<&Self::Init>("Init")
      .Method<&Self::AddEmoji>("AddEmoji")
      .Method<&SetEmojisVerts>("SetEmojisVerts")
      .Method<&Self::SetEmojiIndex>("SetEmojiIndex")
      .Method<&Self::ClearEmojis>("ClearEmojis")
      .Method<&Self::SetMaterialDirty>("SetMaterialDirty")
      .Property<&Self::imageType>("imageType");
}

void Lua_EmojiImageType::reg(lua_State* l) {
  using enum EmojiImageType;
  script::Enum<EmojiImageType>(l, "EmojiImageType", {{"eNormal", eNormal}, {"ePanel", ePanel}});
}

// The records are copied to and from scripts as tables, so an atlas's are read only.
void Lua_EmojiAsset::reg(lua_State* l) {
  using Self = EmojiAsset;
  script::Class<Self, DataAsset>(l, "EmojiAsset")
      .Method<&Self::GetEmojiInfo>("GetEmojiInfo")
      .Method<&Self::GetLocalEmojiInfo>("GetLocalEmojiInfo")
      .Method<&Self::Release>("Release")
      .Property<&Self::assetName>("assetName")
      .Property<&Self::startIndex>("startIndex")
      .Property<&Self::emojiCount>("emojiCount")
      .Property<&Self::emojiTexture>("emojiTexture")
      .Property<&Self::EmojiMaterial, &Self::SetEmojiMaterial>("EmojiMaterial")
      .Property<[](const Self& self) { return self.emojiInfoList; }>("emojiInfoList");
}

void Lua_EmojiReplaceInfo::reg(lua_State* l) {
  using Self = EmojiReplaceInfo;
  script::Class<Self>(l, "EmojiReplaceInfo")
      .Constructor<&script::New<Self>>()
      .Property<&Self::emojiIndex>("emojiIndex")
      .Property<&Self::emojiAsset>("emojiAsset")
      .Property<[](const Self& self) { return self.emojiInfo; }>("emojiInfo")
      .Property<&Self::replaceStartIndex>("replaceStartIndex")
      .Property<&Self::replaceLength>("replaceLength")
      .Property<&ReplaceVertices, &SetReplaceVertices>("replaceVertices");
}

void Lua_EmojiPanel::reg(lua_State* l) {
  using Self = EmojiPanel;
  using script::Select;
  script::Class<Self, MaskableGraphic>(l, "EmojiPanel")
      .Constructor<&NewOnOwnObject<Self>>()
      .Method<&Self::AddEmojiGroup>("AddEmojiGroup")
      .Method<&Self::RemoveEmojiGroup>("RemoveEmojiGroup")
      .Method<&Self::ShowEmojiImage>("ShowEmojiImage")
      .Method<&Self::SetLayoutParams>("SetLayoutParams")
      .Method<Select<ScriptFunction>(&Self::SetClickCallback),
              Select<Callback<void(int)>>(&Self::SetClickCallback)>("SetClickCallback")
      .Method<&Self::UpdatePanel>("UpdatePanel");
}

void Lua_EmojiGroupInfo::reg(lua_State* l) {
  using Self = EmojiGroupInfo;
  script::Class<Self>(l, "EmojiGroupInfo")
      .Constructor<&script::New<Self>>()
      .Property<&Self::emojiAsset>("emojiAsset")
      .Property<&Self::startIndex>("startIndex")
      .Property<&Self::emojiCount>("emojiCount")
      .Property<&Self::emojiVerts>("emojiVerts")
      .Property<&Self::startGridIndex>("startGridIndex")
      .Property<&Self::endGridIndex>("endGridIndex");
}

void Lua_EmojiUtils::reg(lua_State* l) {
  using Self = EmojiUtils;
  using script::Select;
  script::Class<Self>(l, "EmojiUtils")
      .Constructor<&script::New<Self>>()
      .Static<&Self::Init>("Init")
      .Static<&Self::Release>("Release")
      .Static<Select<std::string_view>(&Self::GetEmojiAsset),
              Select<int, std::shared_ptr<EmojiInfo>&>(&Self::GetEmojiAsset)>("GetEmojiAsset")
      .Static<&Self::LoadEmojiAsset>("LoadEmojiAsset")
      .Static<&Self::SetEmojiFramePerSecond>("SetEmojiFramePerSecond");
}

}  // namespace kv

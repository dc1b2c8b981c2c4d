#include <vector>

#include "bindings/host/ui.h"
#include "bindings/own_object.h"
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

/*
 * Publishes RichText to Lua on top of TextExtend, with its text, emoji and click functions.
 */
#include "host/ui/text/rich_text.h"

#include "bindings/host/ui.h"
#include "bindings/own_object.h"
#include "script/class.h"

namespace kv {

void Lua_RichText::reg(lua_State* l) {
  using T = RichText;
  // Both SetText and the text property write through SetRichText, so the two routes behave alike.
  // The three static properties pass nullptr as getter, which leaves scripts able to set them but
  // not read them.
  script::Class<T, TextExtend>(l, "RichText")
      .Constructor<&NewOnOwnObject<T>>()
      .Method<&T::SetRichText>("SetText")
      .Method<&T::GetLineHeight>("GetLineHeight")
      .Method<&T::SetVerticesDirty>("SetVerticesDirty")
      .Method<&T::CreateEmojiImage>("CreateEmojiImage")
      .Method<&T::OnPointerClick>("OnPointerClick")
      .Method<&T::RegisterClickFunc>("RegisterClickFunc")
      .Method<&T::Clear>("Clear")
      .Property<&T::GetText, &T::SetRichText>("text")
      .Property<&T::CanvasScaleFactor>("CanvasScaleFactor")
      .StaticProperty<nullptr, &T::SetIsEmojiOn>("IsEmojiOn")
      .StaticProperty<nullptr, &T::SetYOffset>("YOffset")
      .StaticProperty<nullptr, &T::SetEmojiFormatStr>("EmojiFormatStr");
}

}  // namespace kv

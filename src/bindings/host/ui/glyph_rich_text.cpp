#include "host/ui/text/glyph_rich_text.h"

#include "bindings/host/ui.h"
#include "bindings/own_object.h"
#include "script/class.h"

namespace kv {

void Lua_GlyphRichText::reg(lua_State* l) {
  using Self = GlyphRichText;
  script::Class<Self, SdfTextUI>(l, "GlyphRichText")
      .Constructor<&NewOnOwnObject<Self>>()
      .Property<&SdfText::GetText, &Self::SetText>("text")
      .Method<&Self::SetText>("SetText")
      .Method<&Self::RegisterClickFunc>("RegisterClickFunc")
      .Method<&Self::OnPointerClick>("OnPointerClick")
      .Static<&Self::ResetSpriteAssets>("ResetSpriteAssets");
}

}  // namespace kv

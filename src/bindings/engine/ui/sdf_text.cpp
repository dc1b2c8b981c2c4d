/*
 * Registers the distance-field text classes with Lua, SdfText with the text properties and link
 * lookup, and SdfTextUI as the subclass that scripts can construct.
 */
#include "engine/ui/graphics/sdf_text.h"

#include "bindings/engine/ui.h"
#include "bindings/own_object.h"
#include "engine/ui/graphics/sdf_text_ui.h"
#include "script/class.h"

namespace kv {

// Some script names differ from the C++ ones: enableWordWrapping is WordWrapping, and GetLinkID is
// LinkId. The preferred sizes, pixels per unit and link count have getters only.
void Lua_Sdf_SdfText::reg(lua_State* l) {
  using Self = SdfText;
  script::Class<Self, MaskableGraphic>(l, "Sdf.SdfText")
      .Property<&Self::GetText, &Self::SetText>("text")
      .Property<&Self::FontSize, &Self::SetFontSize>("fontSize")
      .Property<&Self::GetFontStyle, &Self::SetFontStyle>("fontStyle")
      .Property<&Self::Alignment, &Self::SetAlignment>("alignment")
      .Property<&Self::LineSpacing, &Self::SetLineSpacing>("lineSpacing")
      .Property<&Self::RichText, &Self::SetRichText>("richText")
      .Property<&Self::WordWrapping, &Self::SetWordWrapping>("enableWordWrapping")
      .Property<&Self::OverflowMode, &Self::SetOverflowMode>("overflowMode")
      .Property<&Self::PreferredWidth>("preferredWidth")
      .Property<&Self::PreferredHeight>("preferredHeight")
      .Property<&Self::PixelsPerUnit>("pixelsPerUnit")
      .Property<&Self::LinkCount>("linkCount")
      .Method<&Self::LinkId>("GetLinkID")
      .Method<[](const Self& self, Vector2 position, Camera* camera) {
        // The lambda fixes the parameter types and returns whatever the lookup returns.
        return self.FindIntersectingLink(position, camera);
      }>("FindIntersectingLink");
}

// Built by NewOnOwnObject and not by script::New, which the plain data types use.
void Lua_SdfTextUI::reg(lua_State* l) {
  script::Class<SdfTextUI, SdfText>(l, "SdfTextUI").Constructor<&NewOnOwnObject<SdfTextUI>>();
}

}  // namespace kv

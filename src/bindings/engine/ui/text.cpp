/*
 * Registers the standard text graphic with Lua, along with the text generation settings and the
 * enums for anchors, font styles and wrapping. Text is written through setters, while the settings
 * are a plain set of fields with no script base.
 */
#include "engine/ui/graphics/text.h"

#include "bindings/engine/ui.h"
#include "script/class.h"

namespace kv {

// The preferred sizes and pixels per unit have getters only. Rich text is called supportRichText
// here but richText on SdfText and in the generation settings, so scripts cannot swap one class
// for another without changing that name.
void Lua_Engine_UI_Text::reg(lua_State* l) {
  script::Class<Text, MaskableGraphic>(l, "Engine.UI.Text")
      .Property<&Text::GetText, &Text::SetText>("text")
      .Property<&Text::FontSize, &Text::SetFontSize>("fontSize")
      .Property<&Text::GetFontStyle, &Text::SetFontStyle>("fontStyle")
      .Property<&Text::Alignment, &Text::SetAlignment>("alignment")
      .Property<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing")
      .Property<&Text::SupportRichText, &Text::SetSupportRichText>("supportRichText")
      .Property<&Text::HorizontalOverflow, &Text::SetHorizontalOverflow>("horizontalOverflow")
      .Property<&Text::VerticalOverflow, &Text::SetVerticalOverflow>("verticalOverflow")
      .Property<&Text::PreferredWidth>("preferredWidth")
      .Property<&Text::PreferredHeight>("preferredHeight")
      .Property<&Text::PixelsPerUnit>("pixelsPerUnit");
}

// Each field names the member directly, so no setter function stands between a script's write and
// the field. No constructor is bound here.
void Lua_Engine_TextGenerationSettings::reg(lua_State* l) {
  using S = TextGenerationSettings;
  script::Class<S>(l, "Engine.TextGenerationSettings")
      .Property<&S::color>("color")
      .Property<&S::fontSize>("fontSize")
      .Property<&S::lineSpacing>("lineSpacing")
      .Property<&S::richText>("richText")
      .Property<&S::scaleFactor>("scaleFactor")
      .Property<&S::fontStyle>("fontStyle")
      .Property<&S::textAnchor>("textAnchor")
      .Property<&S::horizontalOverflow>("horizontalOverflow")
      .Property<&S::verticalOverflow>("verticalOverflow")
      .Property<&S::generationExtents>("generationExtents")
      .Property<&S::pivot>("pivot");
}

// Names put the vertical place first and the horizontal place second, giving three rows of three;
// LowerCenter is the bottom row, middle column.
void Lua_Engine_TextAnchor::reg(lua_State* l) {
  using enum TextAnchor;
  script::Enum<TextAnchor>(l, "Engine.TextAnchor",
                           {{"UpperLeft", UpperLeft},
                            {"UpperCenter", UpperCenter},
                            {"UpperRight", UpperRight},
                            {"MiddleLeft", MiddleLeft},
                            {"MiddleCenter", MiddleCenter},
                            {"MiddleRight", MiddleRight},
                            {"LowerLeft", LowerLeft},
                            {"LowerCenter", LowerCenter},
                            {"LowerRight", LowerRight}});
}

// Bold and italic together have a name of their own, so a script picks one entry and need not
// combine two.
void Lua_Engine_FontStyle::reg(lua_State* l) {
  using enum FontStyle;
  script::Enum<FontStyle>(
      l, "Engine.FontStyle",
      {{"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic}, {"BoldAndItalic", BoldAndItalic}});
}

// Both wrap modes have an Overflow, each from its own enum. Keeping using enum inside the function
// lets the short name mean the right one in each.
void Lua_Engine_HorizontalWrapMode::reg(lua_State* l) {
  using enum HorizontalWrapMode;
  script::Enum<HorizontalWrapMode>(l, "Engine.HorizontalWrapMode",
                                   {{"Wrap", Wrap}, {"Overflow", Overflow}});
}

// The other choice here is Truncate, where the horizontal mode has Wrap.
void Lua_Engine_VerticalWrapMode::reg(lua_State* l) {
  using enum VerticalWrapMode;
  script::Enum<VerticalWrapMode>(l, "Engine.VerticalWrapMode",
                                 {{"Truncate", Truncate}, {"Overflow", Overflow}});
}

}  // namespace kv

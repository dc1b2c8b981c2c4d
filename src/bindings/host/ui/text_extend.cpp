/*
 * Publishes TextExtend and its FontSizeType enumeration to Lua, with Text as the base class. Text,
 * font size, gradient, shadow and outline are reached through methods, properties or both, and the
 * two font and line spacing defaults are static calls.
 */
#include "host/ui/text/text_extend.h"

#include "bindings/host/ui.h"
#include "bindings/own_object.h"
#include "script/class.h"

namespace kv {
namespace {

using script::Select;

}  // namespace

void Lua_TextExtend::reg(lua_State* l) {
  using T = TextExtend;
  // SetGradientColor has two forms under one name, four strings or four Color values, and Select
  // tells them apart by parameter types. SetText and GetText are named without Select, which works
  // while each has a single overload; adding a second would make the plain pointer ambiguous. The
  // same two functions also back the text property.
  script::Class<T, Text>(l, "TextExtend")
      .Constructor<&NewOnOwnObject<T>>()
      .Method<&T::SetText>("SetText")
      .Method<&T::GetText>("GetText")
      .Method<Select<std::string_view, std::string_view, std::string_view, std::string_view>(
                  &T::SetGradientColor),
              Select<Color, Color, Color, Color>(&T::SetGradientColor)>("SetGradientColor")
      .Method<&T::GetGenerationSettings>("GetGenerationSettings")
      .Method<&T::VerticalModeUpdateLayout>("VerticalModeUpdateLayout")
      .Method<&T::SetShadowParam>("SetShadowParam")
      .Method<&T::SetOutlineParam>("SetOutlineParam")
      .Method<&T::SetShadowComponent>("SetShadowComponent")
      .Method<&T::SetOutlineComponent>("SetOutlineComponent")
      .Static<&T::SetDefaultUpFontSize>("SetDefaultUpFontSize")
      .Static<&T::SetActualLineSpace>("SetActualLineSpace")
      .Property<&T::m_TopLeftColor>("m_TopLeftColor")
      .Property<&T::m_TopRightColor>("m_TopRightColor")
      .Property<&T::m_BottomLeftColor>("m_BottomLeftColor")
      .Property<&T::m_BottomRightColor>("m_BottomRightColor")
      .Property<&T::GetFontSizeType, &T::SetFontSizeType>("fontSizeType")
      .Property<&T::GetRealFontSize, &T::SetRealFontSize>("realFontSize")
      .Property<&T::GetEnableGradientColor, &T::SetEnableGradientColor>("enableGradientColor")
      .Property<&T::GetEnableReverseTriangle, &T::SetEnableReverseTriangle>("enableReverseTriangle")
      .Property<&T::GetEnableCustomBold, &T::SetEnableCustomBold>("enableCustomBold")
      .Property<&T::GetSupportShadow, &T::SetSupportShadow>("supportShadow")
      .Property<&T::GetSupportOutline, &T::SetSupportOutline>("supportOutline")
      .Property<&T::GetText, &T::SetText>("text")
      .Property<&T::GetAlpha, &T::SetAlpha>("alpha")
      .Property<&T::PreferredHeight>("preferredHeight")
      .Property<&T::PreferredWidth>("preferredWidth")
      .Property<&T::UpScale>("UpScale");
}

void Lua_TextExtend_FontSizeType::reg(lua_State* l) {
  using enum TextExtend::FontSizeType;
  // The strings repeat the enumerator names, prefix included, so a script writes FontSize_32 and
  // not a bare 32. A renamed enumerator stops this list compiling, while the string beside it has
  // to be changed by hand.
  script::Enum<TextExtend::FontSizeType>(l, "TextExtend.FontSizeType",
                                         {{"FontSize_Origin", FontSize_Origin},
                                          {"FontSize_32", FontSize_32},
                                          {"FontSize_48", FontSize_48},
                                          {"FontSize_64", FontSize_64},
                                          {"FontSize_Default", FontSize_Default}});
}

}  // namespace kv

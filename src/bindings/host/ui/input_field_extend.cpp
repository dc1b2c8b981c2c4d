/*
 * Publishes InputFieldExtend to a Lua state, together with four of its nested enumerations. One
 * reg function hands the state and a script name to script::Class, then chains the members onto
 * it, while the other four pass a list of names and values to script::Enum. The functions share
 * nothing but the state they are given, and they hold no data between calls. The quoted names are
 * the contract with scripts, while the member pointers beside them are what the C++ compiler
 * checks.
 */
#include "host/ui/text/input_field_extend.h"

#include "bindings/host/ui.h"
#include "script/class.h"

namespace kv {

// The field comes with the objects of scenes and templates, or through AddComponent.
void Lua_InputFieldExtend::reg(lua_State* l) {
  using T = InputFieldExtend;
  // Selectable is given as the base, and the members below are added on top of it. Entries with
  // two pointers read through a getter and write through a setter, so a script's assignment to
  // text runs SetText. Entries from isFocused to layoutPriority give one member and no separate
  // setter. A misspelled member pointer fails to compile, but a misspelled string compiles and
  // shows up only when a script uses the name.
  script::Class<T, Selectable>(l, "InputFieldExtend")
      .Property<&T::GetText, &T::SetText>("text")
      .Property<&T::GetShouldHideMobileInput, &T::SetShouldHideMobileInput>("shouldHideMobileInput")
      .Property<&T::GetCaretBlinkRate, &T::SetCaretBlinkRate>("caretBlinkRate")
      .Property<&T::GetCaretWidth, &T::SetCaretWidth>("caretWidth")
      .Property<&T::GetTextComponent, &T::SetTextComponent>("textComponent")
      .Property<&T::GetPlaceholder, &T::SetPlaceholder>("placeholder")
      .Property<&T::GetCaretColor, &T::SetCaretColor>("caretColor")
      .Property<&T::GetCustomCaretColor, &T::SetCustomCaretColor>("customCaretColor")
      .Property<&T::GetSelectionColor, &T::SetSelectionColor>("selectionColor")
      .Property<&T::GetOnEndEdit, &T::SetOnEndEdit>("onEndEdit")
      .Property<&T::GetOnValueChanged, &T::SetOnValueChanged>("onValueChanged")
      .Property<&T::GetOnValidateInput, &T::SetOnValidateInput>("onValidateInput")
      .Property<&T::GetCharacterLimit, &T::SetCharacterLimit>("characterLimit")
      .Property<&T::GetContentType, &T::SetContentType>("contentType")
      .Property<&T::GetLineType, &T::SetLineType>("lineType")
      .Property<&T::GetInputType, &T::SetInputType>("inputType")
      .Property<&T::GetKeyboardType, &T::SetKeyboardType>("keyboardType")
      .Property<&T::GetCharacterValidation, &T::SetCharacterValidation>("characterValidation")
      .Property<&T::GetReadOnly, &T::SetReadOnly>("readOnly")
      .Property<&T::GetAsteriskChar, &T::SetAsteriskChar>("asteriskChar")
      .Property<&T::GetCaretPosition, &T::SetCaretPosition>("caretPosition")
      .Property<&T::GetSelectionAnchorPosition, &T::SetSelectionAnchorPosition>(
          "selectionAnchorPosition")
      .Property<&T::GetSelectionFocusPosition, &T::SetSelectionFocusPosition>(
          "selectionFocusPosition")
      .Property<&T::isFocused>("isFocused")
      .Property<&T::multiLine>("multiLine")
      .Property<&T::wasCanceled>("wasCanceled")
      .Property<&T::minWidth>("minWidth")
      .Property<&T::preferredWidth>("preferredWidth")
      .Property<&T::flexibleWidth>("flexibleWidth")
      .Property<&T::minHeight>("minHeight")
      .Property<&T::preferredHeight>("preferredHeight")
      .Property<&T::flexibleHeight>("flexibleHeight")
      .Property<&T::layoutPriority>("layoutPriority")
      .Method<&T::ActivateInputField>("ActivateInputField")
      .Method<&T::DeactivateInputField>("DeactivateInputField")
      .Method<&T::MoveTextStart>("MoveTextStart")
      .Method<&T::MoveTextEnd>("MoveTextEnd")
      .Method<&T::ForceLabelUpdate>("ForceLabelUpdate")
      .Method<&T::ProcessEvent>("ProcessEvent")
      .Method<&T::OnPointerDown>("OnPointerDown")
      .Method<&T::OnBeginDrag>("OnBeginDrag")
      .Method<&T::OnDrag>("OnDrag")
      .Method<&T::OnEndDrag>("OnEndDrag")
      .Method<&T::OnSelect>("OnSelect")
      .Method<&T::OnDeselect>("OnDeselect")
      .Method<&T::OnPointerClick>("OnPointerClick")
      .Method<&T::OnSubmit>("OnSubmit")
      .Method<&T::OnUpdateSelected>("OnUpdateSelected")
      .Method<&T::Rebuild>("Rebuild")
      .Method<&T::LayoutComplete>("LayoutComplete")
      .Method<&T::GraphicUpdateComplete>("GraphicUpdateComplete")
      .Method<&T::CalculateLayoutInputHorizontal>("CalculateLayoutInputHorizontal")
      .Method<&T::CalculateLayoutInputVertical>("CalculateLayoutInputVertical");
}

void Lua_InputFieldExtend_ContentType::reg(lua_State* l) {
  using enum InputFieldExtend::ContentType;
  // The using enum stays inside the function body because the enumerations share names: Standard
  // and Password also occur in InputType, and Alphanumeric, Name and EmailAddress in
  // CharacterValidation. At namespace scope these would collide.
  script::Enum<InputFieldExtend::ContentType>(l, "InputFieldExtend.ContentType",
                                              {{"Standard", Standard},
                                               {"Autocorrected", Autocorrected},
                                               {"IntegerNumber", IntegerNumber},
                                               {"DecimalNumber", DecimalNumber},
                                               {"Alphanumeric", Alphanumeric},
                                               {"Name", Name},
                                               {"EmailAddress", EmailAddress},
                                               {"Password", Password},
                                               {"Pin", Pin},
                                               {"Custom", Custom}});
}

void Lua_InputFieldExtend_InputType::reg(lua_State* l) {
  using enum InputFieldExtend::InputType;
  // The correcting mode is AutoCorrect here but Autocorrected in ContentType, so a script cannot
  // carry the name over from one enumeration to the other.
  script::Enum<InputFieldExtend::InputType>(
      l, "InputFieldExtend.InputType",
      {{"Standard", Standard}, {"AutoCorrect", AutoCorrect}, {"Password", Password}});
}

void Lua_InputFieldExtend_CharacterValidation::reg(lua_State* l) {
  using enum InputFieldExtend::CharacterValidation;
  // Integer and Decimal are the names here, against IntegerNumber and DecimalNumber in
  // ContentType. None has no counterpart there, where the list starts with Standard.
  script::Enum<InputFieldExtend::CharacterValidation>(l, "InputFieldExtend.CharacterValidation",
                                                      {{"None", None},
                                                       {"Integer", Integer},
                                                       {"Decimal", Decimal},
                                                       {"Alphanumeric", Alphanumeric},
                                                       {"Name", Name},
                                                       {"EmailAddress", EmailAddress}});
}

void Lua_InputFieldExtend_LineType::reg(lua_State* l) {
  using enum InputFieldExtend::LineType;
  // Each string is paired with its enumerator, so the value comes from the C++ enumeration and not
  // from the place in this list. Reordering the pairs changes no value, but a new enumerator stays
  // unknown to scripts until a pair is added.
  script::Enum<InputFieldExtend::LineType>(l, "InputFieldExtend.LineType",
                                           {{"SingleLine", SingleLine},
                                            {"MultiLineSubmit", MultiLineSubmit},
                                            {"MultiLineNewline", MultiLineNewline}});
}

}  // namespace kv

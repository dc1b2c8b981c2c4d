/*
 * Stores the settings of an editable text control and sets up and tears down its link to the label
 * that shows the text. A setter first compares with the stored value, then follows up only as far
 * as the change needs: a label update, new caret geometry, a move of the content type to Custom,
 * or nothing. Positions are clamped to the text when written, and have the length of a running
 * composition added when read. Enabling hooks two listeners to the label and disabling unhooks
 * them, so both need the same label in place. The layout sizes and the conversion from screen to
 * local points also go through that label and have fallbacks for when it is not set.
 */
#include "host/ui/text/input_field_extend.h"

#include <algorithm>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"

namespace kv {
namespace {

constexpr const char* kNoTextComponent = "TextComponent or RealTextComponent not set!!!";

// Stores the value and tells whether it differs from the one stored before.
template <class T>
bool Changed(T& setting, const T& value) {
  // Exact equality, so writing the same value again has no follow-up. Callers must clamp before
  // the call if out-of-range values are to count as equal.
  if (setting == value) return false;
  setting = value;
  return true;
}

}  // namespace

// The name strings are separate from the member pointers, so renaming a member does not rename its
// described field. The validator callback and the caret, focus and drawing state are not
// described.
const Type InputFieldExtend::kType =
    Describe<InputFieldExtend>("InputFieldExtend")
        .Field<&InputFieldExtend::m_TextComponent>("m_TextComponent")
        .Field<&InputFieldExtend::m_Placeholder>("m_Placeholder")
        .Field<&InputFieldExtend::m_ContentType>("m_ContentType")
        .Field<&InputFieldExtend::m_InputType>("m_InputType")
        .Field<&InputFieldExtend::m_AsteriskChar>("m_AsteriskChar")
        .Field<&InputFieldExtend::m_KeyboardType>("m_KeyboardType")
        .Field<&InputFieldExtend::m_LineType>("m_LineType")
        .Field<&InputFieldExtend::m_HideMobileInput>("m_HideMobileInput")
        .Field<&InputFieldExtend::m_CharacterValidation>("m_CharacterValidation")
        .Field<&InputFieldExtend::m_CharacterLimit>("m_CharacterLimit")
        .Field<&InputFieldExtend::m_OnEndEdit>("m_OnEndEdit")
        .Field<&InputFieldExtend::m_OnValueChanged>("m_OnValueChanged")
        .Field<&InputFieldExtend::m_CaretColor>("m_CaretColor")
        .Field<&InputFieldExtend::m_CustomCaretColor>("m_CustomCaretColor")
        .Field<&InputFieldExtend::m_SelectionColor>("m_SelectionColor")
        .Field<&InputFieldExtend::m_Text>("m_Text")
        .Field<&InputFieldExtend::m_CaretBlinkRate>("m_CaretBlinkRate")
        .Field<&InputFieldExtend::m_CaretWidth>("m_CaretWidth")
        .Field<&InputFieldExtend::m_ReadOnly>("m_ReadOnly");

InputFieldExtend::InputFieldExtend() {
  using enum EventTriggerType;
  Take({PointerClick, Submit, UpdateSelected, BeginDrag, Drag, EndDrag});
}

// The preset writes the fields themselves, so that it never makes the content type Custom.
void InputFieldExtend::SetContentType(ContentType value) {
  if (Changed(m_ContentType, value)) ApplyContentType();
}

// Writes the fields directly because the public setters would call EnforceContentType and turn the
// chosen preset into Custom at once.
void InputFieldExtend::ApplyContentType() {
  const auto preset = [this](InputType input, int keyboard, CharacterValidation validation) {
    m_InputType = input;
    m_KeyboardType = keyboard;
    m_CharacterValidation = validation;
  };
  const auto singleLine = [this] { m_LineType = LineType::SingleLine; };
  using enum CharacterValidation;
  switch (m_ContentType) {
    case ContentType::Standard: return preset(InputType::Standard, OnScreenKeyboard::Default, None);
    // Like Standard, this leaves the line type as it stands: a field that goes from Password to
    // Autocorrected remains SingleLine, and a multi-line one remains multi-line.
    case ContentType::Autocorrected:
      return preset(InputType::AutoCorrect, OnScreenKeyboard::Default, None);
    case ContentType::IntegerNumber:
      singleLine();
      return preset(InputType::Standard, OnScreenKeyboard::NumberPad, Integer);
    case ContentType::DecimalNumber:
      singleLine();
      return preset(InputType::Standard, OnScreenKeyboard::NumbersAndPunctuation, Decimal);
    case ContentType::Alphanumeric:
      singleLine();
      return preset(InputType::Standard, OnScreenKeyboard::ASCIICapable, Alphanumeric);
    case ContentType::Name:
      singleLine();
      return preset(InputType::Standard, OnScreenKeyboard::Default, Name);
    case ContentType::EmailAddress:
      singleLine();
      return preset(InputType::Standard, OnScreenKeyboard::EmailAddress, EmailAddress);
    case ContentType::Password:
      singleLine();
      return preset(InputType::Password, OnScreenKeyboard::Default, None);
    case ContentType::Pin:
      singleLine();
      return preset(InputType::Password, OnScreenKeyboard::NumberPad, Integer);
    // Choosing Custom freezes whatever the last preset or setter left in the four covered fields.
    case ContentType::Custom: return;
  }
}

// Only the content type changes. An IntegerNumber field given another keyboard type becomes Custom
// but keeps SingleLine and Integer validation.
void InputFieldExtend::EnforceContentType() {
  if (m_ContentType != ContentType::Custom) m_ContentType = ContentType::Custom;
}

// A multi-line text still suits the two presets that leave the line type alone.
void InputFieldExtend::SetLineType(LineType value) {
  if (!Changed(m_LineType, value)) return;
  // A Password field made multi-line becomes Custom here, while a Standard one stays Standard.
  if (m_ContentType != ContentType::Standard && m_ContentType != ContentType::Autocorrected) {
    EnforceContentType();
  }
}

void InputFieldExtend::SetInputType(InputType value) {
  if (Changed(m_InputType, value)) EnforceContentType();
}

void InputFieldExtend::SetKeyboardType(int value) {
  if (Changed(m_KeyboardType, value)) EnforceContentType();
}

void InputFieldExtend::SetCharacterValidation(CharacterValidation value) {
  if (Changed(m_CharacterValidation, value)) EnforceContentType();
}

void InputFieldExtend::SetCharacterLimit(int value) {
  // Negative limits become 0 before the comparison, so -5 on a field whose limit is 0 is no change
  // and updates nothing.
  if (Changed(m_CharacterLimit, std::max(0, value))) UpdateLabel();
}

void InputFieldExtend::SetAsteriskChar(char16_t value) {
  if (Changed(m_AsteriskChar, value)) UpdateLabel();
}

void InputFieldExtend::SetCaretBlinkRate(float value) {
  // The new rate is stored either way, since Changed runs first; the caret is touched only while
  // the field has the focus.
  if (Changed(m_CaretBlinkRate, value) && m_AllowInput) SetCaretActive();
}

void InputFieldExtend::SetCaretWidth(int value) {
  // Width and colours affect just the caret or highlight mesh, so the geometry is marked and the
  // label's text is left alone.
  if (Changed(m_CaretWidth, value)) MarkGeometryAsDirty();
}

Color InputFieldExtend::GetCaretColor() const {
  if (m_CustomCaretColor) return m_CaretColor;
  // Without a label the stored colour serves even when the custom flag is off.
  return m_TextComponent ? m_TextComponent->GetColor() : m_CaretColor;
}

void InputFieldExtend::SetCaretColor(Color value) {
  if (Changed(m_CaretColor, value)) MarkGeometryAsDirty();
}

void InputFieldExtend::SetCustomCaretColor(bool value) {
  if (Changed(m_CustomCaretColor, value)) MarkGeometryAsDirty();
}

void InputFieldExtend::SetSelectionColor(Color value) {
  if (Changed(m_SelectionColor, value)) MarkGeometryAsDirty();
}

// The label's callbacks are registered only when the field is enabled.
void InputFieldExtend::SetTextComponent(const Handle<TextExtend>& value) {
  Changed(m_TextComponent, value);
}

void InputFieldExtend::SetPlaceholder(const Handle<Graphic>& value) {
  Changed(m_Placeholder, value);
}

// Events compare by pointer, not by listeners. A null pointer is stored like any other value.
void InputFieldExtend::SetOnEndEdit(const std::shared_ptr<SubmitEvent>& value) {
  Changed(m_OnEndEdit, value);
}

void InputFieldExtend::SetOnValueChanged(const std::shared_ptr<OnChangeEvent>& value) {
  Changed(m_OnValueChanged, value);
}

void InputFieldExtend::SetOnValidateInput(const OnValidateInput& value) {
  Changed(m_OnValidateInput, value);
}

// Where the platform's keyboard has no text box of its own to hide, the field draws its caret.
bool InputFieldExtend::GetShouldHideMobileInput() const {
  return Platform::IsMobile() ? m_HideMobileInput : true;
}

void InputFieldExtend::SetShouldHideMobileInput(bool value) { Changed(m_HideMobileInput, value); }

bool InputFieldExtend::multiLine() const {
  return m_LineType == LineType::MultiLineSubmit || m_LineType == LineType::MultiLineNewline;
}

// Ends with anchor and focus equal, which means no selection.
void InputFieldExtend::SetCaretPosition(int value) {
  SetSelectionAnchorPosition(value);
  SetSelectionFocusPosition(value);
}

void InputFieldExtend::SetSelectionAnchorPosition(int value) {
  if (!CompositionText().empty()) return;
  m_CaretPosition = ClampPos(value);
}

void InputFieldExtend::SetSelectionFocusPosition(int value) {
  if (!CompositionText().empty()) return;
  m_CaretSelectPosition = ClampPos(value);
}

InputModule* InputFieldExtend::CurrentInputModule() const {
  EventSystem* events = EventSystem::Current();
  return events ? events->CurrentInputModule() : nullptr;
}

// Only the field that has the focus is being composed into: another shows and counts nothing of it.
std::u16string_view InputFieldExtend::CompositionText() const {
  // The view owns no characters; the callers here only test it for emptiness or take its size.
  if (!m_AllowInput) return {};
  const InputModule* module = CurrentInputModule();
  return module ? module->CompositionString() : TextInput::CompositionString();
}

// With the anchor stored at 3 and two units being composed this gives 5. The focus gets the same
// addition, so composing neither creates nor removes a selection.
int InputFieldExtend::caretPositionInternal() const {
  return m_CaretPosition + static_cast<int>(CompositionText().size());
}

int InputFieldExtend::caretSelectPositionInternal() const {
  return m_CaretSelectPosition + static_cast<int>(CompositionText().size());
}

// Unlike the public setters this also writes during composition. It does not subtract the composed
// length that the getter adds, so the value passed must be an index into the text alone.
void InputFieldExtend::SetCaretPositionInternal(int value) { m_CaretPosition = ClampPos(value); }

void InputFieldExtend::SetCaretSelectPositionInternal(int value) {
  m_CaretSelectPosition = ClampPos(value);
}

int InputFieldExtend::ClampPos(int pos) const {
  // The upper bound is the size itself, as the caret may stand after the last character: for
  // "abc", 9 becomes 3 and -1 becomes 0.
  return std::clamp(pos, 0, static_cast<int>(m_Text.size()));
}

bool InputFieldExtend::HasFont() const { return m_TextComponent && m_TextComponent->GetFont(); }

// Needs a label; both callers check for one first. The listeners are kept as members so that
// removal is given the same actions that were added.
void InputFieldExtend::RegisterLabelCallbacks(bool registered) {
  Action& dirtied = m_TextComponent->verticesDirtied;
  if (registered) {
    dirtied += geometryListener_;
    dirtied += labelListener_;
  } else {
    dirtied -= geometryListener_;
    dirtied -= labelListener_;
  }
}

void InputFieldExtend::OnEnable() {
  Selectable::OnEnable();
  // The shown range starts as the whole text, end exclusive: 0 to 5 for "hello". It is reset
  // before the label check, so it is valid even when the method returns early.
  m_DrawStart = 0;
  m_DrawEnd = static_cast<int>(m_Text.size());
  if (m_CachedInputRenderer) m_CachedInputRenderer->SetMaterial(nullptr, nullptr);
  if (!m_TextComponent) {
    Log::Warning(kNoTextComponent);
    return;
  }
  // The listeners hold a handle and test it on each call, rather than a bare pointer that could
  // outlive the field.
  const Handle<InputFieldExtend> self = this;
  geometryListener_ = [self] {
    if (self) self->MarkGeometryAsDirty();
  };
  labelListener_ = [self] {
    if (self) self->UpdateLabel();
  };
  // Both listeners must be assigned by now, since registration adds their current values.
  RegisterLabelCallbacks(true);
  m_TextComponent->SetAlpha(1);
  UpdateLabel();
}

// The engine keeps a disabled behaviour's routines, so the field stops its own.
void InputFieldExtend::OnDisable() {
  StopRoutine(m_BlinkCoroutine);
  // The ids are emptied so that neither refers to a stopped routine when the field is enabled
  // again.
  m_BlinkCoroutine = {};
  StopRoutine(m_DragCoroutine);
  m_DragCoroutine = {};
  // Runs while the label is still hooked up, and before the renderer and mesh are cleared, so
  // caret geometry made up to here does not remain.
  DeactivateInputField();
  if (m_TextComponent) {
    RegisterLabelCallbacks(false);
  } else {
    Log::Warning(kNoTextComponent);
  }
  if (m_CachedInputRenderer) m_CachedInputRenderer->Clear();
  m_Mesh.Clear();
  Selectable::OnDisable();
}

// Measured on the label's layout generator at the label's up-scaled size, and so scaled back.
float InputFieldExtend::preferredWidth() {
  if (!m_TextComponent) return 0;
  const TextGenerationSettings settings = m_TextComponent->GetGenerationSettings({0, 0});
  const float upScale = m_TextComponent->UpScale();
  // Guards the division below; a label without a positive scale reports 0.
  if (upScale <= 0) return 0;
  const float width =
      m_TextComponent->CachedTextGeneratorForLayout().GetPreferredWidth(m_Text, settings);
  // A measured width of 300 at 2 pixels per unit and an up-scale of 1.5 gives 300 / 2 / 1.5 = 100.
  return width / m_TextComponent->PixelsPerUnit() / upScale;
}

float InputFieldExtend::preferredHeight() {
  if (!m_TextComponent) return 0;
  // The height is asked for at the label's present width, so the answer changes with that width
  // and is current only once the width has been laid out.
  const float labelWidth = m_TextComponent->GetRectTransform().GetRect().width;
  const TextGenerationSettings settings = m_TextComponent->GetGenerationSettings({labelWidth, 0});
  const float upScale = m_TextComponent->UpScale();
  if (upScale <= 0) return 0;
  const float height =
      m_TextComponent->CachedTextGeneratorForLayout().GetPreferredHeight(m_Text, settings);
  return height / m_TextComponent->PixelsPerUnit() / upScale;
}

// An overlay's world is the screen; a canvas seen through a camera is met by the camera's ray on
// the label's plane.
Vector2 InputFieldExtend::ScreenToLocal(Vector2 screen) const {
  // Without a label or canvas the screen point comes back unconverted.
  if (!m_TextComponent) return screen;
  const Canvas* canvas = m_TextComponent->GetCanvas();
  if (!canvas) return screen;
  const RectTransform& label = m_TextComponent->GetRectTransform();
  // When the conversion yields no point the result is (0, 0), which a caller cannot tell from a
  // real hit on the label's origin.
  return label.ScreenToLocal(screen, canvas->EventCamera()).value_or(Vector2(0, 0));
}

}  // namespace kv

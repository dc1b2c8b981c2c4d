// How an input field gains and loses the focus, and how it is typed into: with keys, editing
// commands and an input method on a desktop, and through the on-screen keyboard on a phone.
#include <memory>
#include <string>

#include "engine/base/platform.h"
#include "engine/base/unicode.h"
#include "engine/device/clipboard.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"
#include "host/ui/text/input_field_extend.h"

namespace kv {
namespace {

void SetCompositionMode(InputModule* module, ImeCompositionMode mode) {
  if (module) {
    module->SetImeCompositionMode(mode);
  } else {
    TextInput::SetCompositionMode(mode);
  }
}

}  // namespace

// Taken at the next late update, so that the press or selection that asked is over by then.
void InputFieldExtend::ActivateInputField() {
  if (!HasFont() || !IsActiveAndEnabled() || !IsInteractable()) return;
  if (isFocused() && m_Keyboard && !m_Keyboard->IsActive()) {
    m_Keyboard->SetActive(true);
    m_Keyboard->SetText(m_Text);
  }
  m_ShouldActivateNextUpdate = true;
  SetTicking(Tick::LateFrame, true);
}

void InputFieldExtend::ActivateInputFieldInternal() {
  EventSystem* events = EventSystem::Current();
  if (!events) return;
  const Handle<InputFieldExtend> self = this;
  if (events->SelectedObject() != &GetSceneObject()) events->SetSelectedObject(&GetSceneObject());
  if (!self) return;
  InputModule* module = CurrentInputModule();
  if (OnScreenKeyboard::IsSupported()) {
    if (module && module->TouchSupported())
      OnScreenKeyboard::hideInput = GetShouldHideMobileInput();
    const bool password = m_InputType == InputType::Password;
    m_Keyboard = OnScreenKeyboard::Open(
        {.text = m_Text,
         .keyboardType = m_KeyboardType,
         .autocorrection = !password && m_InputType == InputType::AutoCorrect,
         .multiline = multiLine(),
         .secure = password});
    MoveTextEnd(false);
  } else {
    SetCompositionMode(module, ImeCompositionMode::On);
    SelectAll();
  }
  m_AllowInput = true;
  m_OriginalText = m_Text;
  m_WasCanceled = false;
  SetCaretVisible();
  UpdateLabel();
}

// Without a label, or on a control that cannot be used, the focus ends and nothing else happens.
// A composition that was on show goes with the focus, since it never entered the text.
void InputFieldExtend::DeactivateInputField() {
  if (!m_AllowInput) return;
  const bool wasComposing = !CompositionText().empty();
  m_HasDoneFocusTransition = false;
  m_AllowInput = false;
  if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty());
  if (m_TextComponent && IsInteractable()) {
    const Handle<InputFieldExtend> self = this;
    if (m_WasCanceled) {
      SetText(m_OriginalText);
      if (!self) return;
    }
    if (m_Keyboard) {
      m_Keyboard->SetActive(false);
      m_Keyboard = nullptr;
    }
    m_CaretPosition = m_CaretSelectPosition = 0;
    SendOnSubmit();
    if (!self) return;
    SetCompositionMode(CurrentInputModule(), ImeCompositionMode::Auto);
  }
  if (wasComposing) UpdateLabel();
  MarkGeometryAsDirty();
}

void InputFieldExtend::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  if (Platform::Current() != RuntimePlatform::TvOS) ActivateInputField();
}

void InputFieldExtend::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputFieldExtend::Deselect() {
  const auto blank = std::make_shared<BaseEventData>();
  OnDeselect(*blank);
}

void InputFieldExtend::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputFieldExtend::OnSubmit(BaseEventData&) {
  if (IsActiveAndEnabled() && IsInteractable() && !isFocused()) {
    m_ShouldActivateNextUpdate = true;
    SetTicking(Tick::LateFrame, true);
  }
}

// It ticks only while it has something to do: an activation, or an on-screen keyboard to follow.
void InputFieldExtend::OnLateFrame() {
  SyncOnScreenKeyboard();
  const bool followsKeyboard = isFocused() && OnScreenKeyboard::IsSupported();
  SetTicking(Tick::LateFrame, m_ShouldActivateNextUpdate || followsKeyboard);
}

void InputFieldExtend::SyncOnScreenKeyboard() {
  if (m_ShouldActivateNextUpdate) {
    if (!isFocused()) {
      ActivateInputFieldInternal();
      m_ShouldActivateNextUpdate = false;
      return;
    }
    m_ShouldActivateNextUpdate = false;
  }
  if (!OnScreenKeyboard::IsSupported() || !isFocused()) return;
  AssignPositioningIfNeeded();
  if (!m_Keyboard) return Deselect();

  const Handle<InputFieldExtend> self = this;
  if (m_Keyboard->IsDone()) {
    const bool canceled = m_Keyboard->WasCanceled();
    if (!m_ReadOnly) SetText(m_Keyboard->Text());
    if (!self) return;
    if (canceled) m_WasCanceled = true;
    return Deselect();
  }
  // A copy, since the rebuild writes the keyboard's text, and a validator may close the keyboard.
  if (const std::u16string typed = m_Keyboard->Text(); typed != m_Text) {
    RebuildFromKeyboardText(typed);
    if (!self || !isFocused() || !m_Keyboard) return;
  }
  if (m_Keyboard->IsDone()) {
    if (m_Keyboard->WasCanceled()) m_WasCanceled = true;
    Deselect();
  }
}

void InputFieldExtend::DoStateTransition(SelectionState state, bool instant) {
  if (m_HasDoneFocusTransition) {
    state = SelectionState::Highlighted;
  } else if (state == SelectionState::Pressed) {
    m_HasDoneFocusTransition = true;
  }
  Selectable::DoStateTransition(state, instant);
}

// The keys that came before this frame, one by one; those after a key that ends the edit stay.
void InputFieldExtend::OnUpdateSelected(BaseEventData& eventData) {
  if (!isFocused()) return;
  const Handle<InputFieldExtend> self = this;
  bool consumed = false;
  Event& event = *m_ProcessingEvent;
  while (Event::PopEvent(event)) {
    if (event.rawType == EventType::KeyDown) {
      consumed = true;
      const EditState state = KeyPressed(event);
      if (!self) return;
      if (state == EditState::Finish) {
        DeactivateInputField();
        break;
      }
      if (!isFocused()) break;  // a listener has ended the edit
    }
    const bool command =
        event.type == EventType::ValidateCommand || event.type == EventType::ExecuteCommand;
    if (command && event.commandName == "SelectAll") {
      SelectAll();
      consumed = true;
    }
  }
  if (!self) return;
  if (consumed) UpdateLabel();
  eventData.used = true;
}

InputFieldExtend::EditState InputFieldExtend::KeyPressed(const Event& evt) {
  const bool ctrl = Platform::Family() == OperatingSystemFamily::MacOS
                        ? evt.Has(EventModifiers::Command)
                        : evt.Has(EventModifiers::Control);
  const bool shift = evt.Has(EventModifiers::Shift);
  const bool controlOnly = ctrl && !shift && !evt.Has(EventModifiers::Alt);
  // A password is never handed out.
  const auto copied = [&] {
    return m_InputType == InputType::Password ? std::string() : ToUtf8(GetSelectedString());
  };

  switch (evt.keyCode) {
    case KeyCode::Backspace: Backspace(); return EditState::Continue;
    case KeyCode::Delete: ForwardSpace(); return EditState::Continue;
    case KeyCode::Home: MoveTextStart(shift); return EditState::Continue;
    case KeyCode::End: MoveTextEnd(shift); return EditState::Continue;
    case KeyCode::LeftArrow: MoveLeft(shift, ctrl); return EditState::Continue;
    case KeyCode::RightArrow: MoveRight(shift, ctrl); return EditState::Continue;
    case KeyCode::UpArrow: MoveUp(shift); return EditState::Continue;
    case KeyCode::DownArrow: MoveDown(shift); return EditState::Continue;
    case KeyCode::Escape: m_WasCanceled = true; return EditState::Finish;
    case KeyCode::A:
      if (!controlOnly) break;
      SelectAll();
      return EditState::Continue;
    case KeyCode::C:
      if (!controlOnly) break;
      Clipboard::SetText(copied());
      return EditState::Continue;
    case KeyCode::V:
      if (!controlOnly) break;
      Append(std::u16string_view(ToUtf16(Clipboard::GetText())));
      return EditState::Continue;
    case KeyCode::X: {
      if (!controlOnly) break;
      Clipboard::SetText(copied());
      Delete();
      const Handle<InputFieldExtend> self = this;
      SendOnValueChanged();
      if (self) UpdateLabel();
      return EditState::Continue;
    }
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      if (m_LineType != LineType::MultiLineNewline) return EditState::Finish;
      break;
    default: break;
  }
  TypeCharacter(evt.character);
  return EditState::Continue;
}

void InputFieldExtend::TypeCharacter(char16_t c) {
  constexpr char16_t kEndOfText = 3;
  if (multiLine()) {
    if (c == u'\r' || c == kEndOfText) c = u'\n';
  } else {
    if (c == u'\t' || c == u'\n' || c == u'\r') return;
    if (c == kEndOfText) c = u'\n';
  }
  // A key that types nothing has no character.
  if (c != 0 && IsValidChar(c)) {
    const Handle<InputFieldExtend> self = this;
    Append(c);
    if (!self) return;
  }
  if (c == 0 && !CompositionText().empty()) UpdateLabel();
}

}  // namespace kv

// How an input field's text and caret change: setting the text, the keyboard's text, typing,
// deleting, and moving the caret and the selection.
//
// Listeners and validators may set the text, end the edit or destroy the field, so after each call
// out the field asks whether it is still there, and every index is kept within the text.
#include <algorithm>
#include <utility>

#include "engine/base/unicode.h"
#include "host/ui/text/input_field_extend.h"
#include "host/ui/text/input_field_lines.h"

namespace kv {
namespace {

using input_field::CharacterCount;
using input_field::CursorX;
using input_field::DetermineCharacterLine;
using input_field::GetLineEndPosition;
using input_field::LineCount;

// A view of the separator table, so that both word searches can hand it to the string's own find
// functions.
constexpr std::u16string_view kWordSeparators(InputFieldExtend::kSeparators.data(),
                                              InputFieldExtend::kSeparators.size());

int Length(const std::u16string& text) { return static_cast<int>(text.size()); }

}  // namespace

void InputFieldExtend::SetText(std::optional<std::u16string> given) {
  // The same text again raises no event. A missing text never equals the current one, so it clears
  // the field and is reported even if the field was empty already.
  if (given == m_Text) return;
  std::u16string value = std::move(given).value_or(u"");
  const Handle<InputFieldExtend> self = this;
  if (m_LineType == LineType::SingleLine) {
    // Filtered before the limit is applied, so the characters dropped here do not use it up.
    std::erase_if(value, [](char16_t c) { return c == u'\n' || c == u'\t'; });
  }
  if (HasValidator()) {
    m_Text.clear();
    // Put at the end of what is offered, as the length that will be kept is not known yet; the
    // check after the loop pulls both back into the text.
    m_CaretPosition = m_CaretSelectPosition = Length(value);
    // The limit counts the characters offered, not those kept.
    const int offered =
        m_CharacterLimit > 0 ? std::min(m_CharacterLimit, Length(value)) : Length(value);
    for (int i = 0; i < offered; ++i) {
      // Each character is judged against the text kept so far, and 0 drops it. With a limit of 3
      // and a validator that refuses letters, "1a23" offers 1, a and 2 and leaves "12".
      const char16_t c = ValidateWith(m_Text, Length(m_Text), value[i]);
      if (!self) return;
      if (c != 0) m_Text += c;
    }
  } else {
    m_Text = std::move(value);
    if (m_CharacterLimit > 0 && Length(m_Text) > m_CharacterLimit) m_Text.resize(m_CharacterLimit);
  }
  if (m_Keyboard) m_Keyboard->SetText(m_Text);
  // If the text shrinks to 3, a caret at 2 with a selection end at 5 keeps the selection from 2 to
  // 3, while a caret at 5 takes both to 3.
  if (m_CaretPosition > Length(m_Text)) {
    m_CaretPosition = m_CaretSelectPosition = Length(m_Text);
  } else if (m_CaretSelectPosition > Length(m_Text)) {
    m_CaretSelectPosition = Length(m_Text);
  }
  SendOnValueChanged();
  if (self) UpdateLabel();
}

// No single-line filter here: a line feed that the validator lets through stays.
void InputFieldExtend::RebuildFromKeyboardText(const std::u16string& val) {
  if (m_ReadOnly) {
    // Undoes on the keyboard what was typed there, so that it shows the field's text again.
    if (m_Keyboard) m_Keyboard->SetText(m_Text);
    return;
  }
  const Handle<InputFieldExtend> self = this;
  // The keyboard hands over its whole text and not a change, so the field's text is built again
  // from nothing.
  m_Text.clear();
  for (char16_t c : val) {
    // Turned into a line feed first, so that the validator and the submit test below have one kind
    // of line end to deal with.
    if (c == u'\r' || c == 3) c = u'\n';
    if (HasValidator()) {
      c = ValidateWith(m_Text, Length(m_Text), c);
      if (!self) return;
    }
    // The text so far ends the edit, and the label shows it rather than what was typed before.
    if (c == u'\n' && m_LineType == LineType::MultiLineSubmit) {
      if (m_Keyboard) m_Keyboard->SetText(m_Text);
      Deselect();
      if (self) UpdateLabel();
      return;
    }
    if (c != 0) m_Text += c;
  }
  // Here the limit counts the characters kept, unlike in SetText: "1a23" with a limit of 3 and the
  // same refusal of letters gives "123".
  if (m_CharacterLimit > 0 && Length(m_Text) > m_CharacterLimit) m_Text.resize(m_CharacterLimit);
  SetCaretSelectPositionInternal(Length(m_Text));
  SetCaretPositionInternal(Length(m_Text));
  // Written back only if the validator, the line ends or the limit made the text differ from what
  // the keyboard holds.
  if (m_Text != val && m_Keyboard) m_Keyboard->SetText(m_Text);
  SendOnValueChanged();
  if (self) UpdateLabel();
}

// Paste: neither the font nor the line type filters it, only the validator.
void InputFieldExtend::Append(std::u16string_view input) {
  if (m_ReadOnly || OnScreenKeyboard::IsSupported()) return;
  const Handle<InputFieldExtend> self = this;
  for (const char16_t c : input) {
    // Other control characters are skipped. Each character goes through Insert by itself, so
    // pasting "abc" can raise three change events, and the view must stay valid while their
    // listeners run.
    if (c >= u' ' || c == u'\t' || c == u'\n' || c == u'\r') Append(c);
    if (!self) return;
  }
}

void InputFieldExtend::Append(char16_t input) {
  if (m_ReadOnly || OnScreenKeyboard::IsSupported()) return;
  if (HasValidator()) {
    const Handle<InputFieldExtend> self = this;
    // The validator sees the text with the selection still in it, since Insert deletes that only
    // afterwards. A refused character therefore leaves the selection as it was.
    input = ValidateWith(m_Text, caretPositionInternal(), input);
    if (!self) return;
  }
  if (input != 0) Insert(input);
}

// Sends the change event but leaves the label to the caller.
void InputFieldExtend::Insert(char16_t c) {
  if (m_ReadOnly) return;
  // The selection goes before the limit is checked, which makes room: in a full "hello" with a
  // limit of 5 and "ell" selected, typing "i" gives "hio".
  Delete();
  if (m_CharacterLimit > 0 && Length(m_Text) >= m_CharacterLimit) return;
  m_Text.insert(m_Text.begin() + ClampPos(m_CaretPosition), c);
  const int after = caretPositionInternal() + 1;
  SetCaretPositionInternal(after);
  SetCaretSelectPositionInternal(after);
  SendOnValueChanged();
}

// The positions while composing run past the text, so they are kept within it.
void InputFieldExtend::Delete() {
  if (m_ReadOnly || !hasSelection()) return;
  const int anchor = caretPositionInternal();
  const int focus = caretSelectPositionInternal();
  const int from = ClampPos(std::min(anchor, focus));
  const int to = ClampPos(std::max(anchor, focus));
  m_Text.erase(from, to - from);
  // Only the end that lay further right has to move. With the caret at 2 and the selection end at
  // 5, three characters go and the selection end joins the caret at 2.
  if (anchor < focus) {
    SetCaretSelectPositionInternal(anchor);
  } else {
    SetCaretPositionInternal(focus);
  }
}

void InputFieldExtend::Backspace() {
  if (m_ReadOnly) return;
  const Handle<InputFieldExtend> self = this;
  if (hasSelection()) {
    Delete();
  } else {
    const int at = caretPositionInternal() - 1;
    // At the start of the text nothing changes, so no event is sent.
    if (at < 0 || at >= Length(m_Text)) return;
    m_Text.erase(at, 1);
    SetCaretSelectPositionInternal(at);
    SetCaretPositionInternal(at);
  }
  SendOnValueChanged();
  if (self) UpdateLabel();
}

void InputFieldExtend::ForwardSpace() {
  if (m_ReadOnly) return;
  const Handle<InputFieldExtend> self = this;
  if (hasSelection()) {
    Delete();
  } else {
    const int at = caretPositionInternal();
    if (at >= Length(m_Text)) return;
    // The character after the caret goes, so the caret itself stays where it is.
    m_Text.erase(at, 1);
  }
  SendOnValueChanged();
  if (self) UpdateLabel();
}

std::u16string InputFieldExtend::GetSelectedString() const {
  if (!hasSelection()) return {};
  // The order of the two ends does not matter: 1 and 4, or 4 and 1, give "ell" out of "hello".
  const int from = ClampPos(std::min(caretPositionInternal(), caretSelectPositionInternal()));
  const int to = ClampPos(std::max(caretPositionInternal(), caretSelectPositionInternal()));
  return m_Text.substr(from, to - from);
}

// Copied first, since a listener may put another event in its place.
void InputFieldExtend::SendOnValueChanged() {
  if (const std::shared_ptr<OnChangeEvent> event = m_OnValueChanged) event->Invoke(ToUtf8(m_Text));
}

void InputFieldExtend::SendOnSubmit() {
  if (const std::shared_ptr<SubmitEvent> event = m_OnEndEdit) event->Invoke(ToUtf8(m_Text));
}

void InputFieldExtend::MoveLeft(bool shift, bool ctrl) {
  // Without shift, a selection only collapses to its left end, and the caret takes no further
  // step: from 2 to 5 it lands on 2, even with ctrl.
  if (hasSelection() && !shift) {
    const int start = std::min(caretPositionInternal(), caretSelectPositionInternal());
    SetCaretPositionInternal(start);
    SetCaretSelectPositionInternal(start);
    return;
  }
  const int target = ctrl ? FindtPrevWordBegin() : caretSelectPositionInternal() - 1;
  // With shift the caret position stays as the anchor, and the selection end alone moves.
  if (!shift) SetCaretPositionInternal(target);
  SetCaretSelectPositionInternal(target);
}

void InputFieldExtend::MoveRight(bool shift, bool ctrl) {
  // The mirror of MoveLeft: the selection collapses to its right end and the step is left out.
  if (hasSelection() && !shift) {
    const int end = std::max(caretPositionInternal(), caretSelectPositionInternal());
    SetCaretPositionInternal(end);
    SetCaretSelectPositionInternal(end);
    return;
  }
  const int target = ctrl ? FindtNextWordBegin() : caretSelectPositionInternal() + 1;
  if (!shift) SetCaretPositionInternal(target);
  SetCaretSelectPositionInternal(target);
}

int InputFieldExtend::FindtPrevWordBegin() const {
  // Starts two back, to pass over a separator right before the caret. With a space as separator,
  // "one two" goes from 7 to 4, and from 4 to 0.
  const int from = std::min(caretSelectPositionInternal() - 2, Length(m_Text) - 1);
  if (from < 0) return 0;
  const std::size_t separator = m_Text.find_last_of(kWordSeparators, from);
  return separator == std::u16string::npos ? 0 : static_cast<int>(separator) + 1;
}

int InputFieldExtend::FindtNextWordBegin() const {
  // Starts one past the caret and stops behind the separator found, so "one two" goes from 0 to 4;
  // with none left, the end of the text is the target.
  const int from = caretSelectPositionInternal() + 1;
  if (from >= Length(m_Text)) return Length(m_Text);
  const std::size_t separator = m_Text.find_first_of(kWordSeparators, from);
  return separator == std::u16string::npos ? Length(m_Text) : static_cast<int>(separator) + 1;
}

void InputFieldExtend::MoveUp(bool shift, bool goToFirstChar) {
  // Unlike in MoveLeft, there is no return here: the caret collapses to the start and then still
  // goes up a line from there.
  if (hasSelection() && !shift) {
    const int start = std::min(caretPositionInternal(), caretSelectPositionInternal());
    SetCaretPositionInternal(start);
    SetCaretSelectPositionInternal(start);
  }
  const int target =
      multiLine() ? LineUpCharacterPosition(caretSelectPositionInternal(), goToFirstChar) : 0;
  if (!shift) SetCaretPositionInternal(target);
  SetCaretSelectPositionInternal(target);
}

void InputFieldExtend::MoveDown(bool shift, bool goToLastChar) {
  // Collapses to the end of the selection first, so that the step down starts from its last line.
  if (hasSelection() && !shift) {
    const int end = std::max(caretPositionInternal(), caretSelectPositionInternal());
    SetCaretPositionInternal(end);
    SetCaretSelectPositionInternal(end);
  }
  const int target = multiLine()
                         ? LineDownCharacterPosition(caretSelectPositionInternal(), goToLastChar)
                         : Length(m_Text);
  if (!shift) SetCaretPositionInternal(target);
  SetCaretSelectPositionInternal(target);
}

// On the field's own layout of the whole text, as the last label update made it.
int InputFieldExtend::LineUpCharacterPosition(int originalPos, bool goToFirstChar) {
  const TextGenerator& generator = cachedInputTextGenerator();
  // A position that the layout does not hold has no line or x to start from, so the answer is the
  // start of the text.
  if (originalPos < 0 || originalPos >= CharacterCount(generator)) return 0;
  const float x = CursorX(generator, originalPos);
  const int line = DetermineCharacterLine(originalPos, generator);
  if (line <= 0) return goToFirstChar ? 0 : originalPos;
  const auto lines = generator.Lines();
  // The last position of the line above. The loop takes the first one at or right of the old x,
  // and a shorter line yields this end: with lines from 0 and 6 and characters 10 wide, an x of 30
  // gives 3, and an x of 90 gives 5.
  const int end = lines[line].firstCharacter - 1;
  for (int i = lines[line - 1].firstCharacter; i < end; ++i) {
    if (CursorX(generator, i) >= x) return i;
  }
  return end;
}

int InputFieldExtend::LineDownCharacterPosition(int originalPos, bool goToLastChar) {
  const TextGenerator& generator = cachedInputTextGenerator();
  // Here a position outside the layout leads to the end of the text, the counterpart of the 0 in
  // LineUpCharacterPosition.
  if (originalPos < 0 || originalPos >= generator.VisibleCharacterCount()) return Length(m_Text);
  const float x = CursorX(generator, originalPos);
  const int line = DetermineCharacterLine(originalPos, generator);
  const auto lines = generator.Lines();
  // Has to come before the next line is read, since the last line has none after it.
  if (line + 1 >= LineCount(generator)) return goToLastChar ? Length(m_Text) : originalPos;
  const int end = GetLineEndPosition(generator, line + 1);
  for (int i = lines[line + 1].firstCharacter; i < end; ++i) {
    if (CursorX(generator, i) >= x) return i;
  }
  return end;
}

void InputFieldExtend::MoveTextStart(bool shift) {
  if (shift) {
    SetCaretSelectPositionInternal(0);
  } else {
    SetCaretPositionInternal(0);
    // Reads the caret back instead of repeating the number, so both ends agree on what the setter
    // stored.
    SetCaretSelectPositionInternal(caretPositionInternal());
  }
  // Updates the label itself, which the single steps such as MoveLeft and MoveUp leave to their
  // caller.
  UpdateLabel();
}

void InputFieldExtend::MoveTextEnd(bool shift) {
  if (shift) {
    SetCaretSelectPositionInternal(Length(m_Text));
  } else {
    SetCaretPositionInternal(Length(m_Text));
    SetCaretSelectPositionInternal(caretPositionInternal());
  }
  UpdateLabel();
}

void InputFieldExtend::SelectAll() {
  // The anchor is at the end and the moving end at 0, so a following MoveRight with shift shrinks
  // the selection from its start.
  SetCaretPositionInternal(Length(m_Text));
  SetCaretSelectPositionInternal(0);
}

}  // namespace kv

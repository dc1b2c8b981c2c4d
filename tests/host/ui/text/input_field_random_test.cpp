// A seeded run of what users and scripts do to two fields, checked after every step.
#include <array>
#include <random>
#include <string>

#include "engine/device/text_input.h"
#include "input_field_fixture.h"
#include "played_keyboard.h"

namespace kv {
namespace {

using enum KeyCode;

// On a desktop, or on a phone with its keyboard.
template <class Fields>
class Random : public Fields {
 protected:
  // The first script sets a text from within the event that tells of its change, and the second
  // ends an edit while a character is being validated. Lua counts bytes, so cutting at 20 can also
  // split a character of several bytes.
  void SetUp() override {
    Fields::SetUp();
    // Scripts that cut a long text short, and end the edit at an at sign.
    this->Run(R"(other, otherLabel = Field{name='other', position=V2(0, -70), size=V2(160, 70),
                                     lineType=2}
           other.onValueChanged:AddListener(function(text)
             if #text > 60 then other.text = text:sub(1, 20) end
           end)
           field.onValidateInput = function(text, at, c)
             if c == 64 then field:DeactivateInputField() end
             return c
           end)");
  }

  // From 0 to bound - 1, so the bound must be at least 1. All choices draw from one generator, so
  // adding or removing a draw changes everything that follows it.
  int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }
  bool Chance(int percent) { return Below(100) < percent; }

  // Around the two fields, and sometimes well beyond them.
  Vector2 AnyPoint() {
    return {static_cast<float>(40 + Below(320)), static_cast<float>(40 + Below(220))};
  }

  // From none to `longest` 16-bit units. They are picked one by one, so the two halves at the
  // pool's end mostly come apart, which tests lone halves too.
  std::u16string AnyText(int longest) {
    static constexpr std::u16string_view kPool = u"ab Z.,'@-19\n\t\r你好世界\xD83D\xDE00";
    std::u16string text;
    for (int length = Below(longest + 1); length > 0; --length) text += kPool[Below(kPool.size())];
    return text;
  }

  void TypeSomething() {
    // All the characters wait for the same frame, so some may follow one that ends the edit.
    for (const char16_t c : AnyText(5)) Event::QueueKey(None, EventModifiers::None, c);
    this->Step();
  }

  void PressSomething() {
    static constexpr std::array kKeys = {
        Backspace, Delete, Home, End, LeftArrow, RightArrow, UpArrow, DownArrow,
        A,         C,      V,    X,   Return,    Tab,        Escape,  KeypadEnter};
    const KeyCode key = kKeys[Below(kKeys.size())];
    // The modifiers are flags, so 0 to 15 covers every mix of the lowest four bits.
    const auto modifiers = static_cast<EventModifiers>(Below(16));
    // These keys carry the character they type, as in a real key event, and the others carry none.
    const char16_t character = key == Return || key == KeypadEnter ? u'\n' : key == Tab ? u'\t' : 0;
    this->Press(key, modifiers, character);
  }

  void Drag() {
    this->Finger(TouchPhase::Began, AnyPoint());
    // Counting down to 0 inclusive gives one to four moves. The up to 7 frames after each let a
    // pointer held outside the field go on selecting.
    for (int moves = Below(4); moves >= 0; --moves) {
      this->Finger(TouchPhase::Moved, AnyPoint());
      this->Step(Below(8));
    }
    this->Finger(TouchPhase::Ended, AnyPoint());
  }

  void ChangeSettings(InputFieldExtend& field) {
    switch (Below(5)) {
      case 0: field.SetLineType(static_cast<InputFieldExtend::LineType>(Below(3))); break;
      case 1: field.SetContentType(static_cast<InputFieldExtend::ContentType>(Below(10))); break;
      // From -1 to 10.
      case 2: field.SetCharacterLimit(Below(12) - 1); break;
      case 3: field.SetReadOnly(Chance(20)); break;
      case 4: field.SetAsteriskChar(Chance(50) ? u'*' : u'中'); break;
    }
  }

  // Positions run from 5 before the text to 4 past its end: for 3 characters, from -5 to 7. The
  // field has to bring them into range at once, since the check follows without a frame between.
  // Without the forced update, the label still shows the state before them.
  void SetPositions(InputFieldExtend& field) {
    const int length = static_cast<int>(field.GetText().size());
    field.SetSelectionAnchorPosition(Below(length + 10) - 5);
    field.SetSelectionFocusPosition(Below(length + 10) - 5);
    if (Chance(50)) field.ForceLabelUpdate();
  }

  // What the field holds and shows lies within its text, and the label holds what is shown.
  void Check(const char* name) {
    const InputFieldExtend& field = this->FieldOf(name);
    const int length = static_cast<int>(field.GetText().size());
    // A composition is shown inside the focused field but is not yet part of its text, so what is
    // shown may be longer than the text by that much.
    const int composing =
        field.isFocused() ? static_cast<int>(TextInput::CompositionString().size()) : 0;
    const int anchor = InputFieldInspector::Anchor(field);
    const int focus = InputFieldInspector::Focus(field);
    const int start = InputFieldInspector::DrawStart(field);
    const int end = InputFieldInspector::DrawEnd(field);
    // A failed ASSERT leaves only this function, so the loops that call it have to ask
    // HasFatalFailure() themselves.
    ASSERT_TRUE(anchor >= 0 && anchor <= length)
        << name << " anchor " << anchor << " of " << length;
    ASSERT_TRUE(focus >= 0 && focus <= length) << name << " focus " << focus << " of " << length;
    ASSERT_TRUE(start >= 0 && start <= end && end <= length + composing)
        << name << " shows " << start << " to " << end << " of " << length << " + " << composing;
    ASSERT_LE(field.GetTextComponent()->GetText().size(), length + composing) << name;
  }

 private:
  // The fixed seed repeats the same run with the same standard library, so a reported step can be
  // reached again.
  std::mt19937 random_{20240611};
};

using RandomRun = Random<InputFields>;

// Each step does one thing to the pair of fields, and both are checked after it, since an act on
// one may take the focus from the other.
TEST_F(RandomRun, KeysClicksDragsCompositionsAndTextsKeepEveryPositionWithinTheText) {
  for (int step = 0; step < 2500; ++step) {
    InputFieldExtend& either = FieldOf(Chance(50) ? "field" : "other");
    switch (Below(10)) {
      case 0:
      case 1: TypeSomething(); break;
      case 2:
      case 3: PressSomething(); break;
      case 4: Tap(AnyPoint()); break;
      case 5: Drag(); break;
      case 6: Compose(AnyText(3)); break;
      // One text in five may be up to 80 long, enough to pass the 60 bytes at which the other
      // field's script cuts it.
      case 7: either.SetText(AnyText(Chance(20) ? 80 : 12)); break;
      case 8: Chance(50) ? SetPositions(either) : ChangeSettings(either); break;
      case 9:
        Chance(50) ? either.ActivateInputField() : either.DeactivateInputField();
        // With 0 frames the check sees the field while a request for the focus is still waiting.
        Step(Below(3));
        break;
    }
    Check("field");
    Check("other");
    if (HasFatalFailure()) FAIL() << "at step " << step;
  }
}

// The keyboard's text changes under the field, and each keyboard is gone as soon as its field lets
// go of it.
class RandomPhoneRun : public Random<PhoneFields> {
 protected:
  void SetUp() override {
    // Set before the base prepares the fields, so that it holds for every keyboard they open.
    keyboards->keeps = false;
    Random<PhoneFields>::SetUp();
  }

  void PlayKeyboard() {
    // The pointer is weak, so it is null when no keyboard has been opened or the field has dropped
    // the last one. Once locked, the keyboard lives until this function returns, even if the
    // frames below make the field let go of it.
    const std::shared_ptr<PlayedKeyboard> keyboard = keyboards->last.lock();
    if (!keyboard) return;
    switch (Below(5)) {
      case 0:
      case 1: keyboard->text = Chance(50) ? keyboard->text + AnyText(4) : AnyText(12); break;
      case 2: keyboard->done = true; break;
      case 3: keyboard->done = keyboard->canceled = true; break;
      case 4: keyboard->active = false; break;
    }
    // At least one frame, so that the field reads the change before the check.
    Step(Below(2) + 1);
  }
};

// Three steps in seven play the keyboard, which does nothing unless one is open. Asking for the
// focus is therefore likelier than giving it up.
TEST_F(RandomPhoneRun, KeyboardsTapsAndTextsKeepEveryPositionWithinTheText) {
  for (int step = 0; step < 1500; ++step) {
    InputFieldExtend& either = FieldOf(Chance(50) ? "field" : "other");
    switch (Below(7)) {
      case 0:
      case 1:
      case 2: PlayKeyboard(); break;
      case 3: Tap(AnyPoint()); break;
      case 4: either.SetText(AnyText(12)); break;
      case 5: Chance(50) ? SetPositions(either) : ChangeSettings(either); break;
      case 6:
        Chance(70) ? either.ActivateInputField() : either.DeactivateInputField();
        Step(Below(3));
        break;
    }
    Check("field");
    Check("other");
    if (HasFatalFailure()) FAIL() << "at step " << step;
  }
}

}  // namespace
}  // namespace kv

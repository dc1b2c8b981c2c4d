// The field on a phone, whose on-screen keyboard the test plays.
#include <fmt/core.h>

#include "engine/base/platform.h"
#include "engine/device/input.h"
#include "input_field_fixture.h"
#include "played_keyboard.h"

namespace kv {
namespace {

// The edit is ended after each kind, so the next focus makes a new request from the new settings.
// Input type 1 turns autocorrection on, 2 makes the keyboard secure, and both line types above 0
// ask for several lines. Unlike on a desktop, the focus selects nothing.
TEST_F(PhoneFields, FocusOpensAKeyboardForTheKindOfTextWithTheCaretAtTheEnd) {
  struct Kind {
    int inputType, lineType;
    bool autocorrection, multiline, secure;
  };
  const Kind kinds[] = {
      {0, 0, false, false, false},
      {1, 2, true, true, false},
      {2, 1, false, true, true},
  };
  Run("field.text = 'abc' field.keyboardType = 12");
  for (const Kind& kind : kinds) {
    Run(fmt::format("field.inputType, field.lineType = {}, {}", kind.inputType, kind.lineType));
    Focus();
    const OnScreenKeyboard::Request& request = Keyboard().request;
    EXPECT_EQ(request.text, u"abc");
    EXPECT_EQ(request.keyboardType, 12);
    EXPECT_EQ(request.autocorrection, kind.autocorrection) << kind.inputType;
    EXPECT_EQ(request.multiline, kind.multiline) << kind.inputType;
    EXPECT_EQ(request.secure, kind.secure) << kind.inputType;
    EXPECT_EQ(Selection(), std::pair(3, 3));
    Run("field:DeactivateInputField()");
    EXPECT_FALSE(Keyboard().IsActive());
  }
}

TEST_F(PhoneFields, ATapOpensTheKeyboardAndAKeyboardOfItsOwnHidesTheCaret) {
  // A frame has to pass before the caret's mesh is read, and a mesh without vertices means that no
  // caret is drawn.
  const auto caretDrawn = [this] {
    Step();
    return InputFieldInspector::CaretMesh(FieldOf()).VertexCount() > 0;
  };
  // The touch is never lifted: the press alone opens the keyboard.
  Input::QueueTouch(0, TouchPhase::Began, {200, 150});
  Step();
  EXPECT_EQ(keyboards->opened.size(), 1);
  EXPECT_FALSE(OnScreenKeyboard::hideInput);
  EXPECT_FALSE(caretDrawn()) << "the keyboard's own text box shows the caret";
  // The edit is ended first, so that the next focus opens a keyboard under the new setting.
  Run("field:DeactivateInputField() field.shouldHideMobileInput = true");
  Focus();
  EXPECT_TRUE(OnScreenKeyboard::hideInput);
  EXPECT_TRUE(caretDrawn());
}

// The keyboard's text is read every frame and goes through validation; what is refused is taken
// out of the keyboard too.
TEST_F(PhoneFields, WhatIsTypedOnTheKeyboardIsValidatedIntoTheField) {
  // Validation 1 drops the letters, which leaves 1234, and the limit of 3 then drops the 4. The
  // whole frame's typing fires one change, not one for each character.
  Run("field.characterValidation = 1 field.characterLimit = 3");
  Focus();
  Keyboard().text = u"1a2b34";
  Step();
  EXPECT_EQ(Text(), "123");
  EXPECT_EQ(Keyboard().text, u"123");
  EXPECT_EQ(Heard(), "changed:123");
  EXPECT_EQ(Selection(), std::pair(3, 3));
}

// Text that arrives in the same frame as the end is still taken in, so its change is heard first.
// A cancel then goes back to the text the edit began with, here "new" from the first edit and not
// "old".
TEST_F(PhoneFields, TheKeyboardEndsTheEditWhenItIsDoneOrCancelled) {
  Run("field.text = 'old'");
  Focus();
  Heard();
  Keyboard().text = u"new";
  Keyboard().done = true;
  Step();
  EXPECT_EQ(Heard(), "changed:new ended:new");
  EXPECT_FALSE(Eval<bool>("field.isFocused or field.wasCanceled"));

  Focus();
  Keyboard().text = u"newer";
  Keyboard().done = Keyboard().canceled = true;
  Step();
  EXPECT_EQ(Heard(), "changed:newer changed:new ended:new");
  EXPECT_TRUE(Eval<bool>("field.wasCanceled"));
}

// The text is cut at the line feed, so "cd" is lost. Starting from "abx" makes the text differ
// from the "ab" that remains, yet only the end is heard, with no change before it.
TEST_F(PhoneFields, ALineFeedEndsAnEditThatSubmitsOnIt) {
  Run("field.lineType = 1");
  Focus();
  Keyboard().text = u"abx";
  Step();
  Heard();
  Keyboard().text = u"ab\ncd";
  Step();
  EXPECT_EQ(Heard(), "ended:ab");
  EXPECT_EQ(Keyboard().text, u"ab");
  EXPECT_EQ(Shown(), "ab");
  EXPECT_FALSE(Eval<bool>("field.isFocused"));
}

// The end is told with the field's text, which is empty here, so nothing follows the colon.
TEST_F(PhoneFields, AKeyboardThatDoesNotOpenEndsTheEdit) {
  keyboards->refuses = true;
  Focus();
  Step();
  EXPECT_FALSE(Eval<bool>("field.isFocused"));
  EXPECT_EQ(Heard(), "ended:");
}

// Only the keyboard edits: keys, pastes and drags change nothing, and a read-only field gives the
// keyboard its own text back.
TEST_F(PhoneFields, TheTextComesOnlyFromTheKeyboard) {
  // The touch moves from 150 to 250 across the field, which on a desktop would select. Here the
  // caret stays at the end.
  Run("field.text = 'abc'");
  Focus();
  Type(u"x");
  Press(KeyCode::V, EventModifiers::Control);
  Input::QueueTouch(0, TouchPhase::Began, {150, 150});
  Step();
  Input::QueueTouch(0, TouchPhase::Moved, {250, 150});
  Step();
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(Selection(), std::pair(3, 3));

  Run("field.readOnly = true");
  // The field became read-only in the middle of the edit, and the next frame undoes the keyboard's
  // text instead of taking it in.
  Keyboard().text = u"abcd";
  Step();
  EXPECT_EQ(Keyboard().text, u"abc");
  EXPECT_EQ(Text(), "abc");
}

// No frame runs between the stale text and the request, so the field never reads it. The count of
// 1 shows that the same keyboard is used again.
TEST_F(PhoneFields, AskingAgainShowsAHiddenKeyboardWithTheText) {
  Run("field.text = 'abc'");
  Focus();
  Keyboard().active = false;
  Keyboard().text = u"stale";
  Run("field:ActivateInputField()");
  EXPECT_TRUE(Keyboard().IsActive());
  EXPECT_EQ(Keyboard().text, u"abc");
  EXPECT_EQ(keyboards->opened.size(), 1);
}

}  // namespace
}  // namespace kv

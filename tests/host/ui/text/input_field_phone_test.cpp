// The field on a phone, whose on-screen keyboard the test plays.
#include <fmt/core.h>

#include <memory>
#include <vector>

#include "engine/base/platform.h"
#include "engine/device/input.h"
#include "engine/device/on_screen_keyboard.h"
#include "input_field_fixture.h"

namespace kv {
namespace {

// What the user does to a keyboard shows in its members.
class PlayedKeyboard : public OnScreenKeyboard {
 public:
  explicit PlayedKeyboard(Request request)
      : request(std::move(request)), text(this->request.text) {}

  bool IsActive() const override { return active; }
  void SetActive(bool value) override { active = value; }
  const std::u16string& Text() const override { return text; }
  void SetText(std::u16string value) override { text = std::move(value); }
  bool IsDone() const override { return done; }
  bool WasCanceled() const override { return canceled; }

  const Request request;
  std::u16string text;
  bool active = true;
  bool done = false;
  bool canceled = false;
};

class PlayedKeyboards : public OnScreenKeyboard::Service {
 public:
  std::shared_ptr<OnScreenKeyboard> Open(const OnScreenKeyboard::Request& request) override {
    if (refuses) return nullptr;
    opened.push_back(std::make_shared<PlayedKeyboard>(request));
    return opened.back();
  }

  std::vector<std::shared_ptr<PlayedKeyboard>> opened;
  bool refuses = false;
};

class PhoneFields : public InputFields {
 protected:
  void SetUp() override {
    Platform::Pretend(RuntimePlatform::Android);
    OnScreenKeyboard::Install(keyboards);
    InputFields::SetUp();
  }

  PlayedKeyboard& Keyboard() { return *keyboards->opened.back(); }

  const std::shared_ptr<PlayedKeyboards> keyboards = std::make_shared<PlayedKeyboards>();
};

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
  const auto caretDrawn = [this] {
    Step();
    return InputFieldInspector::CaretMesh(FieldOf()).VertexCount() > 0;
  };
  Input::QueueTouch(0, TouchPhase::Began, {200, 150});
  Step();
  EXPECT_EQ(keyboards->opened.size(), 1);
  EXPECT_FALSE(OnScreenKeyboard::hideInput);
  EXPECT_FALSE(caretDrawn()) << "the keyboard's own text box shows the caret";
  Run("field:DeactivateInputField() field.shouldHideMobileInput = true");
  Focus();
  EXPECT_TRUE(OnScreenKeyboard::hideInput);
  EXPECT_TRUE(caretDrawn());
}

// The keyboard's text is read every frame and goes through validation; what is refused is taken
// out of the keyboard too.
TEST_F(PhoneFields, WhatIsTypedOnTheKeyboardIsValidatedIntoTheField) {
  Run("field.characterValidation = 1 field.characterLimit = 3");
  Focus();
  Keyboard().text = u"1a2b34";
  Step();
  EXPECT_EQ(Text(), "123");
  EXPECT_EQ(Keyboard().text, u"123");
  EXPECT_EQ(Heard(), "changed:123");
  EXPECT_EQ(Selection(), std::pair(3, 3));
}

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

TEST_F(PhoneFields, ALineFeedEndsAnEditThatSubmitsOnIt) {
  Run("field.lineType = 1");
  Focus();
  Keyboard().text = u"ab\ncd";
  Step();
  EXPECT_EQ(Heard(), "ended:ab");
  EXPECT_EQ(Keyboard().text, u"ab");
  EXPECT_FALSE(Eval<bool>("field.isFocused"));
}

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
  Keyboard().text = u"abcd";
  Step();
  EXPECT_EQ(Keyboard().text, u"abc");
  EXPECT_EQ(Text(), "abc");
}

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

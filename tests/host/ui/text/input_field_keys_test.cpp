/*
 * Plays key events into a text field and checks its text, its selection, its focus, the clipboard
 * and the change and end events it fires. A table runs one key per case from a given text and
 * selection, and the tests after it cover what needs several steps, such as cancelling, pasting or
 * a second edit. Focusing selects the whole text, so a test that needs another selection sets it
 * after the focus. Reading the heard events also empties them, so a bare call to Heard() drops
 * what the preparation fired.
 */
#include <fmt/core.h>

#include "engine/base/platform.h"
#include "engine/base/unicode.h"
#include "engine/device/clipboard.h"
#include "input_field_fixture.h"

namespace kv {
namespace {

using enum KeyCode;
constexpr EventModifiers kNone = EventModifiers::None;
constexpr EventModifiers kShift = EventModifiers::Shift;
constexpr EventModifiers kControl = EventModifiers::Control;
constexpr EventModifiers kCommand = EventModifiers::Command;

// One press and what it must leave behind. Positions count 16-bit units, so kPair is 4 long, and
// an anchor above the focus is a selection made backwards. Of the line types, 0 and 1 end the edit
// on Return, while 2 takes a line feed into the text.
struct KeyCase {
  int lineType;
  const char16_t* text;
  int anchor, focus;
  KeyCode key;
  EventModifiers modifiers;
  char16_t character;
  const char16_t* after;
  int anchorAfter, focusAfter;
  // Whether the key ends the edit, after which both positions are 0.
  bool ends = false;
  // Null leaves the clipboard unchecked.
  const char* clipboard = nullptr;  // what a copy or cut leaves there, in UTF-8
};

// U+1F600, a pair of 16-bit units, between an a and a b.
constexpr const char16_t* kPair = u"a\U0001F600b";

// Two cases traced: in "ab\nab" position 4 is one character into the second line, so UpArrow gives
// 1, one character into the first. Cutting 0 to 2 from kPair takes the a and the first half of the
// pair, so each side of the cut holds a lone half and each shows one U+FFFD.
TEST_F(InputFields, EachKeyEditsOrMovesAsItShould) {
  const KeyCase cases[] = {
      {0, u"abc", 3, 3, Backspace, kNone, 0, u"ab", 2, 2},
      {0, u"abc", 1, 3, Backspace, kNone, 0, u"a", 1, 1},
      {0, u"abc", 1, 1, Delete, kNone, 0, u"ac", 1, 1},
      {0, u"abc", 3, 1, Delete, kNone, 0, u"a", 1, 1},
      {0, u"abc", 2, 2, Home, kNone, 0, u"abc", 0, 0},
      {0, u"abc", 2, 2, Home, kShift, 0, u"abc", 2, 0},
      {0, u"abc", 0, 0, End, kNone, 0, u"abc", 3, 3},
      {0, u"abc", 1, 1, End, kShift, 0, u"abc", 1, 3},
      {0, u"abc", 1, 1, A, kControl, 0, u"abc", 3, 0},
      {0, u"abc", 1, 1, A, kControl | kShift, 0, u"abc", 1, 1},
      {0, u"abc", 2, 2, LeftArrow, kNone, 0, u"abc", 1, 1},
      {0, u"abc", 2, 2, LeftArrow, kShift, 0, u"abc", 2, 1},
      {0, u"abc", 1, 3, LeftArrow, kNone, 0, u"abc", 1, 1},
      {0, u"abc", 1, 3, RightArrow, kNone, 0, u"abc", 3, 3},
      {0, u"abc", 3, 3, RightArrow, kNone, 0, u"abc", 3, 3},
      {0, u"one two three", 13, 13, LeftArrow, kControl, 0, u"one two three", 8, 8},
      {0, u"one two three", 13, 13, LeftArrow, kControl | kShift, 0, u"one two three", 13, 8},
      {0, u"one two three", 4, 13, LeftArrow, kControl, 0, u"one two three", 4, 4},
      {0, u"one two three", 0, 0, RightArrow, kControl, 0, u"one two three", 4, 4},
      {0, u"abc", 2, 2, UpArrow, kNone, 0, u"abc", 0, 0},
      {0, u"abc", 1, 1, DownArrow, kShift, 0, u"abc", 1, 3},
      {2, u"ab\nab", 4, 4, UpArrow, kNone, 0, u"ab\nab", 1, 1},
      {2, u"ab\nab", 1, 1, DownArrow, kNone, 0, u"ab\nab", 4, 4},
      {2, u"ab\nab", 1, 1, DownArrow, kShift, 0, u"ab\nab", 1, 4},
      {0, u"ab", 2, 2, Tab, kNone, u'\t', u"ab", 2, 2},
      {2, u"ab", 2, 2, Tab, kNone, u'\t', u"ab\t", 3, 3},
      {2, u"ab", 2, 2, Return, kNone, u'\n', u"ab\n", 3, 3},
      {2, u"ab", 2, 2, KeypadEnter, kNone, u'\n', u"ab\n", 3, 3},
      {0, u"ab", 2, 2, Return, kNone, u'\n', u"ab", 0, 0, true},
      {1, u"ab", 2, 2, Return, kNone, u'\n', u"ab", 0, 0, true},
      {1, u"ab", 2, 2, KeypadEnter, kNone, u'\n', u"ab", 0, 0, true},
      {0, u"ab", 2, 2, Escape, kNone, 0, u"ab", 0, 0, true},
      // Half of a pair reaches scripts and the clipboard as U+FFFD.
      {0, kPair, 0, 2, X, kControl, 0, u"\uFFFDb", 0, 0, false, "a\uFFFD"},
      {0, kPair, 4, 2, X, kControl, 0, u"a\uFFFD", 2, 2, false, "\uFFFDb"},
      {0, kPair, 2, 4, C, kControl, 0, kPair, 2, 4, false, "\uFFFDb"},
      {0, kPair, 0, 4, C, kControl, 0, kPair, 0, 4, false, "a\U0001F600b"},
      {0, kPair, 2, 2, Backspace, kNone, 0, u"a\uFFFDb", 1, 1},
      {0, kPair, 2, 2, Delete, kNone, 0, u"a\uFFFDb", 2, 2},
  };
  for (const KeyCase& each : cases) {
    // Two neighbouring cases expect the same clipboard text, so without this a copy that did
    // nothing would pass on what the case before it left.
    Clipboard::SetText("");
    // The {:?} format quotes and escapes the text, so a line feed reaches the script as \n inside
    // a string literal.
    Run(fmt::format("field.lineType = {} field.text = {:?}", each.lineType, ToUtf8(each.text)));
    // The focus carries over from case to case, except after one that ended the edit.
    if (!Eval<bool>("field.isFocused")) Focus();
    // Has to follow the focus, which would replace these positions with a selection of everything.
    Run(fmt::format("field.selectionAnchorPosition, field.selectionFocusPosition = {}, {}",
                    each.anchor, each.focus));
    Heard();
    Press(each.key, each.modifiers, each.character);
    const std::string trace =
        fmt::format("key {} ({}) on {:?} from {} to {}", static_cast<int>(each.key),
                    static_cast<int>(each.modifiers), ToUtf8(each.text), each.anchor, each.focus);
    EXPECT_EQ(Text(), ToUtf8(each.after)) << trace;  // bytes, as scripts see them
    EXPECT_EQ(Selection(), std::pair(each.anchorAfter, each.focusAfter)) << trace;
    EXPECT_EQ(Eval<bool>("field.isFocused"), !each.ends) << trace;
    // Losing the focus and telling of the end must go together, so each is compared with the same
    // flag.
    EXPECT_EQ(Heard().find("ended:") != std::string::npos, each.ends) << trace;
    if (each.clipboard) {
      EXPECT_EQ(Clipboard::GetText(), each.clipboard) << trace;
    }
  }
}

// Home and End also drop the selection made by the focus, which Backspace or Delete would
// otherwise remove.
TEST_F(InputFields, DeletingNothingFiresNothing) {
  Run("field.text = 'ab'");
  Focus();
  Heard();
  Press(Home);
  Press(Backspace);
  Press(End);
  Press(Delete);
  EXPECT_EQ(Text(), "ab");
  EXPECT_EQ(Heard(), "");
}

// The first letter replaces the selected "old", hence "changed:n". Escape then fires a change back
// to "old" before the end, and the flag outlives the edit until the next focus.
TEST_F(InputFields, EscapePutsBackTheTextAndTellsOfTheCancelUntilTheNextEdit) {
  Run("field.text = 'old'");
  Focus();
  Heard();
  Type(u"new");
  Press(Escape);
  EXPECT_EQ(Heard(), "changed:n changed:ne changed:new changed:old ended:old");
  EXPECT_TRUE(Eval<bool>("field.wasCanceled"));
  Focus();
  EXPECT_FALSE(Eval<bool>("field.wasCanceled"));
}

// Unlike a queued Escape, which also takes the focus away, the same event passed to ProcessEvent
// only marks the edit as cancelled.
TEST_F(InputFields, AnEventHandedInByAScriptCancelsWithoutEndingTheEdit) {
  Focus();
  Run(R"(local escape = Engine.Event()
         escape.type, escape.keyCode = Engine.EventType.KeyDown, Engine.KeyCode.Escape
         field:ProcessEvent(escape))");
  EXPECT_TRUE(Eval<bool>("field.wasCanceled and field.isFocused"));
}

// The keys after one that ends the edit are left for no one.
TEST_F(InputFields, KeysAfterTheEndOfAnEditAreNotTyped) {
  // All three keys wait for the same frame, and the Return in the middle ends the edit. The second
  // focus shows that the b is not kept for a later edit, where it would replace the selected "a".
  Focus();
  Event::QueueKey(None, kNone, u'a');
  Event::QueueKey(Return, kNone, u'\n');
  Event::QueueKey(None, kNone, u'b');
  Step();
  Focus();
  Step();
  EXPECT_EQ(Text(), "a");
}

// The cut of 5 to 11 takes " world" with its space, and fires a single change for the whole range.
TEST_F(InputFields, CopyCutAndPasteGoThroughTheClipboard) {
  Run("field.text = 'hello world'");
  Focus();
  Run("field.selectionAnchorPosition, field.selectionFocusPosition = 0, 5");
  Press(C, kControl);
  EXPECT_EQ(Clipboard::GetText(), "hello");
  Press(End);
  Press(V, kControl);
  EXPECT_EQ(Text(), "hello worldhello");
  Run("field.selectionAnchorPosition, field.selectionFocusPosition = 5, 11");
  Heard();
  Press(X, kControl);
  EXPECT_EQ(Clipboard::GetText(), " world");
  EXPECT_EQ(Text(), "hellohello");
  EXPECT_EQ(Heard(), "changed:hellohello");
}

// The clipboard is emptied first, so that Control and C can be seen to copy nothing. The text is
// still wholly selected at the end, so the typed a replaces all of it.
TEST_F(InputFields, OnAMacTheCommandKeyCopiesAndControlTypes) {
  Platform::Pretend(RuntimePlatform::MacOS);
  Run("field.text = 'abc'");
  Focus();
  Clipboard::SetText("");
  Press(C, kControl);
  EXPECT_EQ(Clipboard::GetText(), "");
  Press(C, kCommand);
  EXPECT_EQ(Clipboard::GetText(), "abc");
  Press(A, kControl, u'a');  // a mac types what Control gives
  EXPECT_EQ(Text(), "a");
}

// A copy does not leave the clipboard alone but empties it, which is why "kept" is put there again
// before the cut. The cut still removes the text from the field.
TEST_F(InputFields, APasswordNeverReachesTheClipboard) {
  Run("field.contentType = 7 field.text = 'secret'");
  Focus();
  Clipboard::SetText("kept");
  Press(C, kControl);
  EXPECT_EQ(Clipboard::GetText(), "");
  Clipboard::SetText("kept");
  Press(X, kControl);
  EXPECT_EQ(Clipboard::GetText(), "");
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Shown(), "");
}

// With everything selected and "z" on the clipboard, each of these keys would alter an editable
// field. The cut fires a change event even though the text stays the same.
TEST_F(InputFields, AReadOnlyFieldChangesByNoKeyButACutStillCopies) {
  Run("field.text = 'abc' field.readOnly = true");
  Focus();
  Heard();
  Clipboard::SetText("z");
  for (const KeyCode key : {Backspace, Delete, V}) Press(key, key == V ? kControl : kNone);
  Type(u"q");
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(Heard(), "");
  Press(X, kControl);
  EXPECT_EQ(Clipboard::GetText(), "abc");
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(Heard(), "changed:abc");
}

// End drops the selection made by the focus, so the one checked can come only from the command.
TEST_F(InputFields, ASelectAllCommandSelectsWithoutAKey) {
  Run("field.text = 'abc'");
  Focus();
  Press(End);
  Event::QueueCommand(EventType::ExecuteCommand, "SelectAll");
  Step();
  EXPECT_EQ(Selection(), std::pair(3, 0));
}

}  // namespace
}  // namespace kv

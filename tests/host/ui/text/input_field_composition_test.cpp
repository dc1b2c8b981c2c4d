#include "engine/device/text_input.h"
#include "input_field_fixture.h"

namespace kv {
namespace {

// While composing, the label shows the composition at the anchor and the positions count it, but
// the text gets only what the input method commits.
TEST_F(InputFields, ACompositionShowsAtTheCaretUntilItIsCommitted) {
  Run("field.text = 'ab'");
  Focus();
  Run("field.caretPosition = 1");
  Heard();
  Compose(u"ni");
  EXPECT_EQ(Shown(), "anib");
  EXPECT_EQ(Text(), "ab");
  EXPECT_EQ(Selection(), std::pair(3, 3));
  Run("field.caretPosition = 0 field.selectionAnchorPosition = 2");
  EXPECT_EQ(Selection(), std::pair(3, 3)) << "no caret moves while composing";
  EXPECT_EQ(Heard(), "");

  Compose(u"");
  Type(u"你");
  EXPECT_EQ(Text(), "a你b");
  EXPECT_EQ(Shown(), "a你b");
  EXPECT_EQ(Selection(), std::pair(2, 2));
}

TEST_F(InputFields, APasswordMasksWhatIsBeingComposed) {
  Run("field.contentType = 7 field.text = 'pw'");
  Focus();
  Press(KeyCode::End);
  Compose(u"mi");
  EXPECT_EQ(Shown(), "****");
}

// Another field is not being composed into, so it shows and counts nothing of the composition.
TEST_F(InputFields, OnlyTheFocusedFieldShowsTheComposition) {
  Run("other, otherLabel = Field{name='other', position=V2(0, 80), text='xy'}");
  Focus();
  Compose(u"ni");
  Run("other.text = 'xyz'");
  EXPECT_EQ(Shown("otherLabel"), "xyz");
  Run("other.caretPosition = 1");
  EXPECT_EQ(Selection("other"), std::pair(1, 1));
}

// In the label's units from the left, and in screen pixels from the top.
TEST_F(InputFields, TheCaretTellsTheInputMethodWhereItIs) {
  Run("field.text = 'abc'");
  Focus();
  Press(KeyCode::Home);
  const Vector2 atStart = TextInput::CompositionCursorPos();
  Press(KeyCode::End);
  const Vector2 atEnd = TextInput::CompositionCursorPos();
  EXPECT_GT(atEnd.x, atStart.x + 20);
  EXPECT_EQ(atEnd.y, atStart.y);
  EXPECT_GT(atEnd.y, 270);
  EXPECT_LT(atEnd.y, 300);
}

}  // namespace
}  // namespace kv

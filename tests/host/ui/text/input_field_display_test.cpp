// What the field shows of its text, and where its caret and highlight stand, at an UpScale of 1.6.
#include <algorithm>
#include <string>

#include "engine/base/unicode.h"
#include "input_field_fixture.h"

namespace kv {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// Goes into Lua between single quotes, so it must hold no quote or backslash. It has 55 UTF-16
// units but more bytes, so positions must be worked out after conversion.
constexpr const char* kLong = "The quick brown fox jumps over the lazy dog, 敏捷的狐狸跳过了懒狗";

struct Span {
  float left, right, bottom, top;
};

// Of four vertices from the first, in the label's units.
Span SpanOf(std::span<const UIVertex> vertices, int first = 0) {
  // The bounds start inside out, so the first vertex replaces them all. The mesh must hold four
  // vertices from `first` on; a caret that is blinked off has none.
  Span span{1e9F, -1e9F, 1e9F, -1e9F};
  for (const UIVertex& vertex : vertices.subspan(first, 4)) {
    span.left = std::min(span.left, vertex.position.x);
    span.right = std::max(span.right, vertex.position.x);
    span.bottom = std::min(span.bottom, vertex.position.y);
    span.top = std::max(span.top, vertex.position.y);
  }
  return span;
}

class FieldDisplay : public InputFields {
 protected:
  // Takes an index into the part shown, not into the field's whole text. Each index stands for
  // four vertices, so glyph 3 starts at vertex 12.
  Span Glyph(int shown, const std::string& label = "label") {
    const TextExtend& text = *Eval<TextExtend*>(label);
    return SpanOf(text.GetCanvasRenderer().GetMesh().Vertices(), 4 * shown);
  }
  // A view of the field's own mesh, not a copy, so the tests fetch it anew after each Step.
  std::span<const UIVertex> Caret(const std::string& name = "field") {
    return InputFieldInspector::CaretMesh(FieldOf(name)).Vertices();
  }
};

TEST_F(FieldDisplay, ANarrowSingleLineScrollsToKeepTheCaretInView) {
  Run(std::string("field.text = '") + kLong + "'");
  EXPECT_THAT(kLong, StartsWith(Shown())) << "unfocused, it shows the start";
  Focus();
  Press(KeyCode::End);
  const std::string tail = Shown();
  EXPECT_THAT(kLong, EndsWith(tail));
  // Had the whole text fitted, the check on its ending would pass without any scrolling.
  EXPECT_LT(tail.size(), std::string(kLong).size());

  Type(u"!");
  EXPECT_THAT(Text(), EndsWith(Shown())) << "typing at the end keeps the last characters shown";
  Press(KeyCode::LeftArrow);
  Press(KeyCode::LeftArrow);
  EXPECT_THAT(Text(), EndsWith(Shown())) << "a caret inside the shown part moves nothing";
  Press(KeyCode::Home);
  // The text now ends in an exclamation mark that kLong lacks, which does not matter at the start.
  EXPECT_THAT(kLong, StartsWith(Shown()));
}

TEST_F(FieldDisplay, AMultiLineFieldShowsTheCaretsLineLastWhenMovingDown) {
  Run("field.lineType = 2 field.transform.sizeDelta = V2(200, 60) "
      "label.transform.sizeDelta = V2(200, 60) "
      "field.text = 'one\\ntwo\\nthree\\nfour\\nfive\\nsix'");
  Focus();
  Press(KeyCode::Home);
  EXPECT_THAT(Shown(), StartsWith("one\ntwo"));
  Press(KeyCode::End);
  EXPECT_THAT(Shown(), EndsWith("five\nsix"));
  EXPECT_THAT(Shown(), Not(testing::HasSubstr("one")));
  // From "six" the presses go to "five", "four" and "three".
  Press(KeyCode::UpArrow);
  Press(KeyCode::UpArrow);
  Press(KeyCode::UpArrow);
  EXPECT_THAT(Shown(), StartsWith("three")) << "the caret's line comes first when moving up";
}

TEST_F(FieldDisplay, APasswordShowsOneMaskEachAndThePlaceholderShowsWhileEmpty) {
  Run(R"(hint = Engine.SceneObject('hint'):AddComponent(UI.Text)
         hint.transform:SetParent(field.transform, false)
         field.placeholder = hint
         field.asteriskChar = string.byte('#')
         field.contentType = 7)");
  Focus();
  EXPECT_TRUE(Eval<bool>("hint.enabled"));
  Type(u"pw你");
  // One mask for each character, although the last takes three bytes in UTF-8.
  EXPECT_EQ(Shown(), "###");
  EXPECT_FALSE(Eval<bool>("hint.enabled"));
  Run("field.text = ''");
  EXPECT_TRUE(Eval<bool>("hint.enabled"));
}

// Caret and highlight are measured on the label's own layout of the shown part, so they stand on
// its glyphs whatever part is shown and however the label is up-scaled.
TEST_F(FieldDisplay, TheCaretAndTheHighlightStandOnTheirGlyphs) {
  Run(std::string("field.text = '") + kLong + "'");
  Focus();
  Press(KeyCode::End);
  ASSERT_EQ(Eval<float>("label.UpScale"), 1.6F);
  const std::u16string shown = ToUtf16(Shown());
  // Holds because the shown part is the end of the text after the End key. With 15 of the 55 units
  // shown, start is 40 and at is 12, so the caret goes to 52, three before the end.
  const int start = static_cast<int>(ToUtf16(kLong).size() - shown.size());
  ASSERT_GT(start, 0) << "scrolled";

  // The caret before the third glyph from the end stands between it and the one before.
  const int at = static_cast<int>(shown.size()) - 3;
  Run("field.caretPosition = " + std::to_string(start + at) + " field:ForceLabelUpdate()");
  Step();
  const Span caret = SpanOf(Caret());
  EXPECT_GE(caret.left, Glyph(at - 1).right - 1);
  EXPECT_LE(caret.left, Glyph(at).left + 1);
  EXPECT_NEAR(caret.right - caret.left, 1, 1e-4);
  EXPECT_LE(caret.bottom, Glyph(at).bottom);
  EXPECT_GE(caret.top, Glyph(at).top);

  // The highlight of two glyphs covers them and none of their neighbours.
  Run("field.selectionAnchorPosition = " + std::to_string(start + at - 2) +
      " field:ForceLabelUpdate()");
  Step();
  const Span highlight = SpanOf(Caret());
  EXPECT_EQ(Caret().size(), 4);
  // The first two checks make the highlight wide enough to cover its glyphs, the next two keep it
  // from reaching the neighbours.
  EXPECT_LE(highlight.left, Glyph(at - 2).left + 0.5F);
  EXPECT_GE(highlight.right, Glyph(at - 1).right - 0.5F);
  EXPECT_GE(highlight.left, Glyph(at - 3).right - 1);
  EXPECT_LE(highlight.right, Glyph(at).left + 1);
}

TEST_F(FieldDisplay, AHighlightOverLinesHasARectangleForEach) {
  Run("field.lineType = 2 field.transform.sizeDelta = V2(200, 100) "
      "label.transform.sizeDelta = V2(200, 100) field.text = '你好\\n世界啊'");
  Focus();
  // Positions count the line feed: 好 is 1, the feed 2, 世 3, 界 4 and 啊 5. Selecting 1 to 5
  // therefore takes one character of the first line and two of the second.
  Run("field.selectionAnchorPosition, field.selectionFocusPosition = 1, 5 "
      "field:ForceLabelUpdate()");
  Step();
  // The second rectangle is read from vertex 4, so all eight must be there before going on.
  ASSERT_EQ(Caret().size(), 8);
  const Span first = SpanOf(Caret(), 0);
  const Span second = SpanOf(Caret(), 4);
  EXPECT_NEAR(first.left, Glyph(1).left, 1.5F);
  EXPECT_LT(second.top, first.top);
  EXPECT_LT(second.bottom, first.bottom);
  EXPECT_NEAR(second.left, Glyph(3).left, 1.5F) << "the label holds no glyph for the line feed";
  EXPECT_NEAR(second.right, Glyph(4).right, 1.5F);
  EXPECT_LT(second.right, Glyph(5).left);
}

TEST_F(FieldDisplay, TheCaretNeverStandsPastTheLabelsRightEdge) {
  Run("field.lineType = 2 field.transform.sizeDelta = V2(200, 100) "
      "label.transform.sizeDelta = V2(200, 100) field.text = 'a' .. string.rep(' ', 60)");
  Focus();
  Press(KeyCode::End);
  // The label is 200 wide and measured from its middle, so its right edge is at 100; the sixty
  // spaces would carry the caret far beyond.
  EXPECT_EQ(SpanOf(Caret()).left, 100);
}

// The caret object is the field's own, so a copy of the field leaves it behind and makes its own.
TEST_F(FieldDisplay, ACopyOfAFieldDrawsACaretOfItsOwn) {
  // Lists the child names in order. GetChild counts from 0 while the Lua table counts from 1.
  const auto children = [this](const std::string& field) {
    return Eval<std::string>(
        "(function(t) local names = {} for i = 0, t.childCount - 1 do "
        "names[#names + 1] = t:GetChild(i).name end "
        "return table.concat(names, ', ') end)(" +
        field + ".transform)");
  };
  Run("field.text = 'abc'");
  Focus();
  ASSERT_EQ(children("field"), "field Input Caret, label");

  Run("copy = Engine.Object.Instantiate(field, canvas.transform)");
  // Checked before the copy gets the focus, as that is when it makes its caret.
  EXPECT_EQ(children("copy"), "label");
  Run("copy:ActivateInputField()");
  Step();
  Press(KeyCode::End);
  EXPECT_EQ(children("copy"), "field Input Caret, label");
  EXPECT_FALSE(Caret("copy").empty());
  EXPECT_EQ(children("field"), "field Input Caret, label");
}

TEST_F(FieldDisplay, TheCaretBlinksInRealTimeUnlessItsRateIsZero) {
  // With scaled time standing still, a blink driven by it would never change.
  Run("Engine.Time.timeScale = 0");
  Focus();
  Press(KeyCode::End);
  const auto shows = [this] { return !Caret().empty(); };
  EXPECT_TRUE(shows());
  Step(33);  // 0.57 s of the 1.18 s that a blink lasts
  EXPECT_TRUE(shows());
  // The caret is hidden in the second half of a blink, from 0.59 s. With the frame of the End key
  // this makes 37 frames, about 0.62 s.
  Step(3);
  EXPECT_FALSE(shows());
  // Now 73 frames, about 1.22 s, so the next blink has begun.
  Step(36);
  EXPECT_TRUE(shows());
  Type(u"a");
  // Without the restart, 108 frames or 1.8 s would have passed, 0.62 s into the second blink, and
  // the caret would be hidden.
  Step(34);
  EXPECT_TRUE(shows()) << "typing starts the blink again";

  Run("field.caretBlinkRate = 0");
  // Two seconds, longer than a whole blink at the earlier rate.
  Step(120);
  EXPECT_TRUE(shows());
}

}  // namespace
}  // namespace kv

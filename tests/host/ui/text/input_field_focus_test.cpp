#include "engine/base/platform.h"
#include "engine/device/text_input.h"
#include "input_field_fixture.h"

namespace kv {
namespace {

using enum TouchPhase;

constexpr Vector2 kMiddle{200, 150};  // of the screen, and of the field
constexpr Vector2 kAside{30, 30};     // on nothing

// The left and right edges of the label's glyph, in its own units, from its mesh.
std::pair<float, float> GlyphEdges(InputFieldExtend& field, int glyph) {
  const auto vertices = field.GetTextComponent()->GetCanvasRenderer().GetMesh().Vertices();
  return {vertices[4 * glyph].position.x, vertices[4 * glyph + 1].position.x};
}

// The screen point at the given share of a glyph's width, half way up the field.
Vector2 OnGlyph(InputFieldExtend& field, int glyph, float share) {
  const auto [left, right] = GlyphEdges(field, glyph);
  return kMiddle + Vector2(left + (right - left) * share, 0);
}

TEST_F(InputFields, ATapFocusesTheFieldWithItsWholeTextSelected) {
  Run("field.text = 'abc'");
  Heard();
  Tap(kMiddle);
  EXPECT_TRUE(Eval<bool>("field.isFocused"));
  EXPECT_EQ(Selection(), std::pair(3, 0));
  EXPECT_EQ(TextInput::CompositionMode(), ImeCompositionMode::On);
  Tap(kAside);
  EXPECT_FALSE(Eval<bool>("field.isFocused"));
  EXPECT_EQ(Heard(), "ended:abc");
  EXPECT_EQ(TextInput::CompositionMode(), ImeCompositionMode::Auto);
}

// The click lands on the character drawn under it, at the edge nearer to it.
TEST_F(InputFields, ATapIntoTheFocusedFieldPutsTheCaretAtTheNearerEdge) {
  Run("field.text = '中文字'");
  Tap(kMiddle);
  InputFieldExtend& field = FieldOf();
  Tap(OnGlyph(field, 1, 0.3F));
  EXPECT_EQ(Selection(), std::pair(1, 1));
  Tap(OnGlyph(field, 1, 0.7F));
  EXPECT_EQ(Selection(), std::pair(2, 2));
  Tap(OnGlyph(field, 2, 0.9F) + Vector2(20, 0));
  EXPECT_EQ(Selection(), std::pair(3, 3));
}

TEST_F(InputFields, ADragSelectsFromThePressToThePointer) {
  Run("field.text = '中文字'");
  Tap(kMiddle);
  InputFieldExtend& field = FieldOf();
  Finger(Began, OnGlyph(field, 0, 0.2F));
  Finger(Moved, OnGlyph(field, 2, 0.8F));
  EXPECT_EQ(Selection(), std::pair(0, 3));
  Finger(Moved, OnGlyph(field, 1, 0.8F));
  Finger(Ended, OnGlyph(field, 1, 0.8F));
  EXPECT_EQ(Selection(), std::pair(0, 2));
  EXPECT_TRUE(Eval<bool>("field.isFocused"));
}

// One character a step, in real time, so also while the game is paused.
TEST_F(InputFields, DraggingBeyondTheLeftEdgeSelectsFurtherLeftEvery50Ms) {
  Run("field.text = string.rep('abcdefghij', 5) Engine.Time.timeScale = 0");
  Tap(kMiddle);
  Press(KeyCode::End);
  InputFieldExtend& field = FieldOf();
  Finger(Began, kMiddle);
  const int pressed = Selection().second;
  Finger(Moved, {kMiddle.x - 150, kMiddle.y});  // 50 to the left of the field
  const int dragged = Selection().second;
  EXPECT_LT(dragged, pressed);
  Step(30);  // half a second
  EXPECT_NEAR(Selection().second, dragged - 10, 1);
  EXPECT_EQ(Selection().first, pressed);
  EXPECT_EQ(InputFieldInspector::DrawStart(field), Selection().second) << "the start is in view";
  Finger(Ended, {kMiddle.x - 150, kMiddle.y});
  const int released = Selection().second;
  Step(10);
  EXPECT_EQ(Selection().second, released);
}

TEST_F(InputFields, DisablingTheFocusedFieldEndsItsEdit) {
  Focus();
  Type(u"hi");
  Heard();
  Run("field.enabled = false");
  EXPECT_EQ(Heard(), "ended:hi");
  EXPECT_FALSE(Eval<bool>("field.isFocused"));
}

TEST_F(InputFields, SubmitAndScriptsAskForTheFocusAndOnlyAUsableFieldTakesIt) {
  Run("field:OnSubmit(UI.BaseEventData())");
  EXPECT_FALSE(Eval<bool>("field.isFocused")) << "until the late update";
  Step();
  EXPECT_TRUE(Eval<bool>("field.isFocused"));
  Run("field:DeactivateInputField() field.interactable = false");
  Focus();
  EXPECT_FALSE(Eval<bool>("field.isFocused"));

  Run("field.interactable = true Engine.SceneObject.Find('EventSystem'):SetActive(false)");
  Focus();
  EXPECT_FALSE(Eval<bool>("field.isFocused")) << "without an event system the request is lost";
}

// A field that cannot be used any more loses the focus, but restores nothing and tells no one.
TEST_F(InputFields, AFieldMadeUnusableWhileFocusedEndsItsEditSilently) {
  Run("field.text = 'abc'");
  Focus();
  Type(u"x");
  Run(R"(local escape = Engine.Event()
         escape.type, escape.keyCode = Engine.EventType.KeyDown, Engine.KeyCode.Escape
         field:ProcessEvent(escape)
         field.selectionAnchorPosition = 0)");
  Heard();
  Run("field.interactable = false");
  EXPECT_FALSE(Eval<bool>("field.isFocused"));
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Text(), "x");
  EXPECT_EQ(Selection(), std::pair(0, 1));
}

TEST_F(InputFields, OnATelevisionSelectingDoesNotFocusButAClickDoes) {
  Platform::Pretend(RuntimePlatform::TvOS);
  Run("field:OnSelect(UI.BaseEventData())");
  Step();
  EXPECT_FALSE(Eval<bool>("field.isFocused"));
  Run("field:OnPointerClick(UI.PointerEventData())");
  Step();
  EXPECT_TRUE(Eval<bool>("field.isFocused"));
}

// From the press on, the focused field shows itself highlighted, not pressed or normal.
TEST_F(InputFields, AFocusedFieldStaysHighlighted) {
  const auto tint = [this] { return FieldOf().TargetGraphic()->GetCanvasRenderer().GetColor(); };
  Finger(Began, kMiddle);
  EXPECT_EQ(tint(), Eval<Color>("field.pressedColor"));
  Finger(Ended, kMiddle);
  Finger(Began, kMiddle);
  EXPECT_EQ(tint(), Eval<Color>("field.highlightedColor"));
  Finger(Ended, kMiddle);
  Input::QueueMouseMove(kAside);
  Step();
  EXPECT_EQ(tint(), Eval<Color>("field.highlightedColor"));
  Run("field:DeactivateInputField()");
  Finger(Began, kAside);
  EXPECT_EQ(tint(), Eval<Color>("field.normalColor"));
}

}  // namespace
}  // namespace kv

// A keystroke costs about what laying the field's text out once does, and a focused field that no
// one types into rebuilds only when its caret blinks.
#include <memory>
#include <string>

#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/device/input_event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "host/ui/text/input_field_extend.h"

namespace kv::bench {
namespace {

constexpr std::size_t kLength = 2'000;
constexpr int kIdleFrames = 240;  // 4 s

class CountedField : public InputFieldExtend {
  KV_TYPE(InputFieldExtend)

 public:
  static inline int rebuilds = 0;

  void Rebuild(CanvasUpdate update) override {
    if (update == CanvasUpdate::LatePreRender) ++rebuilds;
    InputFieldExtend::Rebuild(update);
  }
};

class CountedLabel : public TextExtend {
  KV_TYPE(TextExtend)

 public:
  static inline int rebuilds = 0;

 protected:
  void OnPopulateMesh(MeshBuilder& toFill) override {
    ++rebuilds;
    TextExtend::OnPopulateMesh(toFill);
  }
};

const Type CountedField::kType = Describe<CountedField>("Bench.CountedField");
const Type CountedLabel::kType = Describe<CountedLabel>("Bench.CountedLabel");

std::u16string ChatText() {
  std::u16string text;
  while (text.size() < kLength) text += u"hello 你好, what a meadow 花园 ";
  text.resize(kLength);
  return text;
}

// Focused, with the caret at the end, at an UpScale of 1.6.
CountedField& FocusedField(Canvas& canvas, const std::string& name, Vector2 size,
                           InputFieldExtend::LineType lineType) {
  SceneObject& object = SceneObject::Create(name);
  object.SetActive(false);
  object.AddComponent<UIImage>();
  object.GetTransform().SetParent(&canvas.GetTransform(), false);
  auto& label = SceneObject::Create("label").AddComponent<CountedLabel>();
  label.GetTransform().SetParent(&object.GetTransform(), false);
  label.GetRectTransform().SetSizeDelta(size);
  label.SetRealFontSize(20);
  label.SetFontSizeType(TextExtend::FontSizeType::FontSize_32);
  label.SetSupportRichText(false);
  auto& field = object.AddComponent<CountedField>();
  field.GetRectTransform().SetSizeDelta(size);
  field.SetTextComponent(&label);
  field.SetLineType(lineType);
  field.SetText(ChatText());
  object.SetActive(true);
  field.ActivateInputField();
  Game::Step();
  field.MoveTextEnd(false);
  Game::Step();
  return field;
}

// Typing a character and taking it back, as the key loop and the canvas rebuild do in a frame.
Benchmark Keystrokes(InputFieldExtend& field) {
  return [&field](benchmark::State& state) {
    const auto data = std::make_shared<BaseEventData>();
    bool typing = true;
    for (auto _ : state) {
      if (typing) {
        Event::QueueKey(KeyCode::None, EventModifiers::None, u'x');
      } else {
        Event::QueueKey(KeyCode::Backspace);
      }
      typing = !typing;
      Event::BeginFrame();
      field.OnUpdateSelected(*data);
      Canvas::ForceUpdateCanvases();
    }
  };
}

// The whole text, as the label's settings lay it out.
Benchmark LayingOut(InputFieldExtend& field) {
  return [&field](benchmark::State& state) {
    TextExtend& label = *field.GetTextComponent();
    TextGenerationSettings settings =
        label.GetGenerationSettings(label.GetRectTransform().GetRect().Size());
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    const std::u16string text = field.GetText();
    TextGenerator generator;
    for (auto _ : state) generator.Populate(text, settings);
  };
}

const Figure kFigure("ui/input field", [](Report& report) {
  const Game game;
  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
  using enum InputFieldExtend::LineType;
  CountedField& single = FocusedField(canvas, "single", {400, 40}, SingleLine);
  report.Compare(
      {"a keystroke in one line of 2,000 characters", Keystrokes(single), LayingOut(single)}, 3);
  single.DeactivateInputField();
  CountedField& several = FocusedField(canvas, "several", {400, 300}, MultiLineNewline);
  report.Compare(
      {"a keystroke in 2,000 characters over lines", Keystrokes(several), LayingOut(several)}, 3);

  // A blink shows as the caret's mesh coming or going.
  const CanvasRenderer& caret =
      *SceneObject::Find("several Input Caret")->GetComponent<CanvasRenderer>();
  Game::Step();
  CountedField::rebuilds = CountedLabel::rebuilds = 0;
  int blinks = 0;
  for (int frame = 0; frame < kIdleFrames; ++frame) {
    const bool shown = caret.GetMesh().VertexCount() > 0;
    Game::Step();
    if (shown != (caret.GetMesh().VertexCount() > 0)) ++blinks;
  }
  if (blinks < 5) throw Error(ErrorKind::InvalidOperation, "the caret blinked {} times", blinks);
  report.AtMost("rebuilds of an idle focused field in 4 s that no blink caused",
                CountedField::rebuilds - blinks, 0);
  report.AtMost("rebuilds of its label", CountedLabel::rebuilds, 0);
});

}  // namespace
}  // namespace kv::bench

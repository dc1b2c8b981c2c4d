// Chat lines are set and rebuilt all the time: the cost must follow their length, and a rebuild
// must reuse its memory.
#include <string>

#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/assets/resources.h"
#include "engine/base/json.h"
#include "engine/base/stored.h"
#include "engine/scene/scene_object.h"
#include "host/ui/text/text_extend.h"

namespace kv::bench {
namespace {

constexpr std::u16string_view kLine = u"<color=red><b>Player</b></color>: hello, 你好世界，再见 ";

TextExtend& AddText(Canvas& canvas, std::string_view storedFields) {
  auto& text = SceneObject::Create("text").AddComponent<TextExtend>();
  LoadFields(TextExtend::kType, OwnerAddress(text), Json::Parse(storedFields, "bench"),
             *Resources::AssetLinker());
  text.GetTransform().SetParent(&canvas.GetTransform(), false);
  text.GetRectTransform().SetSizeDelta({400, 300});
  text.SetVerticalOverflow(VerticalWrapMode::Overflow);
  return text;
}

std::u16string Repeated(int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += kLine;
  return text;
}

// Two texts of one length take turns, so that each pass sets a new one.
Benchmark SetAndRebuild(TextExtend& text, int lines) {
  return [&text, lines](benchmark::State& state) {
    const std::u16string texts[] = {Repeated(lines) + u"a", Repeated(lines) + u"b"};
    int turn = 0;
    for (auto _ : state) {
      text.SetText(texts[turn ^= 1]);
      Canvas::ForceUpdateCanvases();
    }
  };
}

const Figure kFigure("ui/text extend", [](Report& report) {
  const Game game;
  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
  TextExtend& text = AddText(canvas, R"({"m_GradientColor": true, "m_SupportOutline": true})");
  report.Compare({"setting and rebuilding a chat line ten times as long", SetAndRebuild(text, 10),
                  SetAndRebuild(text, 1)},
                 12);

  TextExtend& column = AddText(canvas, R"({"m_ShowMode": 1})");
  for (TextExtend* each : {&text, &column}) each->SetText(Repeated(20));
  const auto rebuild = [&] {
    for (TextExtend* each : {&text, &column}) each->SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
  };
  for (int i = 0; i < 3; ++i) rebuild();
  report.AtMost("rebuilding 20 chat lines, across and down: allocations",
                static_cast<double>(CountAllocations(rebuild)), 0);
});

}  // namespace
}  // namespace kv::bench

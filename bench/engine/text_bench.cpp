/*
 * Checks that rebuilding a text of 50 chat lines, with markup and Chinese characters, allocates
 * nothing after three rebuilds have warmed it up.
 */
#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"

namespace kv::bench {
namespace {

const Figure kFigure("ui/text", [](Report& report) {
  Game game;
  Text& text = SceneObject::Create("text").AddComponent<Text>();
  std::u16string chat;
  for (int i = 0; i < 50; ++i) chat += u"<color=red><b>Player</b></color>: hello, 你好世界\n";
  text.SetText(chat);
  text.SetVerticalOverflow(VerticalWrapMode::Overflow);
  const auto rebuild = [&text] {
    // Without this the canvas would find nothing changed, and the count would be of an idle
    // update.
    text.SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
  };
  for (int i = 0; i < 3; ++i) rebuild();
  report.AtMost("rebuilding 50 chat lines: allocations",
                static_cast<double>(CountAllocations(rebuild)), 0);
});

}  // namespace
}  // namespace kv::bench

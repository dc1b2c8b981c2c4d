#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/scene/scene_object.h"
#include "host/ui/text/glyph_rich_text.h"

namespace kv::bench {
namespace {

constexpr std::size_t kLength = 10'000;

std::u16string Repeated(std::u16string_view piece) {
  std::u16string text;
  while (text.size() < kLength) text += piece;
  text.resize(kLength);
  return text;
}

const Figure kFigure("ui/glyph rich text", [](Report& report) {
  Game game;
  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
  SceneObject& object = SceneObject::Create("chat");
  object.GetTransform().SetParent(&canvas.GetTransform(), false);
  GlyphRichText& chat = object.AddComponent<GlyphRichText>();
  chat.GetRectTransform().SetSizeDelta({600, 400});
  chat.SetFontSize(20);

  // Each opens a link, an image and a tag that nothing closes.
  const std::u16string unclosed = Repeated(u"<href=item>loot <img name=ui/atlas/a size=1 <b");
  const std::u16string plain = Repeated(u"Player: hello, 你好世界! ");
  const auto setting = [&chat](const std::u16string& text) {
    return [&chat, &text](benchmark::State& state) {
      for (auto _ : state) {
        chat.SetText(text);
        chat.SetVerticesDirty();
        Canvas::ForceUpdateCanvases();
      }
    };
  };
  report.Compare({"10,000 units of unclosed tags, to plain", setting(unclosed), setting(plain)},
                 20);

  const Handle<SpriteAsset> icons = SpriteAsset::Find("SpriteAsset0");
  const auto sheet = MakeCounted<Texture2D>(8, 8);
  icons->sprites = {MakeCounted<Sprite>(sheet, Rect{0, 0, 8, 8})};
  std::u16string lines;
  for (int i = 0; i < 50; ++i) {
    lines +=
        u"<color=red>Player</color>: <link=1>hello</link>, 你好 <sprite=SpriteAsset0 index=0>\n";
  }
  chat.SdfText::SetText(lines);
  const auto rebuild = [&chat] {
    chat.SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
  };
  for (int i = 0; i < 3; ++i) rebuild();
  if (chat.TextInfo().Sprites().size() != 50) throw std::logic_error("the sprites are not shown");
  report.AtMost("rebuilding 50 lines with sprites: allocations",
                static_cast<double>(CountAllocations(rebuild)), 0);
});

}  // namespace
}  // namespace kv::bench

// Chat lines come from other players: setting one must cost what its length does, whatever its
// mark-up, and a rebuild must reuse its memory.
#include <array>
#include <memory>
#include <string>

#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/assets/image.h"
#include "engine/scene/scene_object.h"
#include "host/ui/text/rich_text.h"
#include "support/bundles.h"

namespace kv::bench {
namespace {

constexpr std::u16string_view kChatLine =
    u"<color=#ffd36b>[采花人]</color> 送你 <emoji=2/> 和 <img name=ui/atlas/chat/coin size=24 /> "
    u"去 <href=north>北边的草地</h> 看看 ";
// Every tag opened and none closed, with the '>' that sends the link pattern searching on.
constexpr std::u16string_view kUnclosed = u"<href=a>b<img name=c size=1 <emoji=1 ";
constexpr std::u16string_view kPlain = u"hello 你好，再见 ";

// An emoji atlas of two, the second animated, and a sprite atlas with a coin.
void WriteChatArt(const TempFolder& game) {
  const std::string png(AsText(EncodePng(Image::Filled(64, 16, kWhite))));
  WriteBundles(game, {{"emoji.ab",
                       {{"ui/emoji/emoji_profiler.asset", R"({"type": "EmojiProfiler",
                           "emojiAssetCount": 1, "allEmojiAssetInfos": [
                             {"indexStart": 1, "emojiCount": 2, "assetName": "faces"}]})"},
                        {"ui/emoji/faces.asset", R"({"type": "EmojiAsset", "assetName": "faces",
                           "startIndex": 1, "emojiCount": 2,
                           "emojiTexture": {"asset": "ui/emoji/faces.png"}, "emojiInfoList": [
                             {"uv": [[0, 1], [0.25, 1], [0.25, 0], [0, 0]], "size": [28, 28]},
                             {"uv": [[0.25, 1], [0.5, 1], [0.5, 0], [0.25, 0]], "size": [28, 28],
                              "frameCount": 3}]})"},
                        {"ui/emoji/faces.png", png}}},
                      {"chat.ab",
                       {{"ui/atlas/chat.png", png},
                        {"ui/atlas/chat.png.meta",
                         R"({"sprites": [{"name": "coin", "rect": [0, 0, 16, 16]}]})"}}}});
}

std::u16string Repeated(std::u16string_view piece, std::size_t length) {
  std::u16string text;
  while (text.size() < length) text += piece;
  return text;
}

RichText& AddText(Canvas& canvas) {
  auto& text = SceneObject::Create("chat").AddComponent<RichText>();
  text.GetTransform().SetParent(&canvas.GetTransform(), false);
  text.GetRectTransform().SetSizeDelta({400, 300});
  text.SetVerticalOverflow(VerticalWrapMode::Overflow);
  text.SetRealFontSize(24);
  return text;
}

// Two texts of one length take turns, so that each pass sets a new one, also the first pass of a
// run: a run of one pass is as likely as any other.
Benchmark SetAndRebuild(RichText& text, const std::u16string& line) {
  const auto texts =
      std::make_shared<std::array<std::u16string, 2>>(std::array{line + u"a", line + u"b"});
  return [&text, texts, turn = std::make_shared<int>(0)](benchmark::State& state) {
    for (auto _ : state) {
      text.SetRichText((*texts)[*turn ^= 1]);
      Canvas::ForceUpdateCanvases();
    }
  };
}

const Figure kFigure("ui/rich text", [](Report& report) {
  const Game game(WriteChatArt);
  game.Run<bool>("KvAssetBundleLoader.Instance():Init() EmojiUtils.Init() return true");
  Game::Step();  // the sprite cache starts
  RichText::SetIsEmojiOn(true);
  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
  RichText& text = AddText(canvas);

  const std::size_t line = kChatLine.size();
  report.Compare({"setting and rebuilding a chat line ten times as long",
                  SetAndRebuild(text, Repeated(kChatLine, 10 * line)),
                  SetAndRebuild(text, Repeated(kChatLine, line))},
                 12);
  report.Compare({"10,000 characters of unclosed tags, to a plain line as long",
                  SetAndRebuild(text, Repeated(kUnclosed, 10'000)),
                  SetAndRebuild(text, Repeated(kPlain, 10'000))},
                 20);

  text.SetRichText(Repeated(kChatLine, 20 * line));
  const auto rebuild = [&] {
    text.SetVerticesDirty();
    Canvas::ForceUpdateCanvases();
  };
  for (int i = 0; i < 3; ++i) rebuild();
  report.AtMost("rebuilding 20 chat lines with emoji, images and links: allocations",
                static_cast<double>(CountAllocations(rebuild)), 0);
});

}  // namespace
}  // namespace kv::bench

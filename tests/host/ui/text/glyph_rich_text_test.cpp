/*
 * Sets texts on one rich text component and checks three results: the rewritten string, the
 * targets reported by clicks, and the pixels drawn. Markup for images and links is turned into
 * sprite and link tags, and line feeds are put into long Latin runs. Click tests need a Step after
 * the text is set, because tap positions are read from the finished layout, whose characters are
 * indexed by the rewritten string, tags included.
 */
#include "host/ui/text/glyph_rich_text.h"

#include <random>

#include "atlas_bundle.h"
#include "engine/base/unicode.h"
#include "engine/device/input.h"
#include "engine/graphics/gpu.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

// Scripts see a rich text 100 by 100 in the middle of the screen as `chat`, with a font size of 20,
// and the atlas "ui/atlas/icons" with the green sprites "coin" and "gem". `note(text)` adds to
// what Heard() gives.
class GlyphRichTexts : public Game {
 protected:
  static constexpr Vector2 kCentre{640, 360};

  void SetUp() override {
    WriteBundles(folder, {AtlasBundle("ui/atlas/icons", {"coin", "gem"}, kGreen)});
    Run(R"(
      KvAssetBundleLoader.Instance():Init()
      local root = Engine.SceneObject("canvas")
      canvas = root:AddComponent(Engine.Canvas)
      root:AddComponent(Engine.UI.GraphicRaycaster)
      local object = Engine.SceneObject("chat")
      object.transform:SetParent(root.transform, false)
      chat = object:AddComponent(GlyphRichText)
      object.transform.sizeDelta = Engine.Vector2(100, 100)
      chat.fontSize = 20
      notes = {}
      function note(text) notes[#notes + 1] = tostring(text) end
    )");
  }

  GlyphRichText& Chat() { return *Eval<Handle<GlyphRichText>>("chat"); }

  // The size goes in before the text because the places of the line feeds are worked out from it.
  // Passing it on each call also keeps one case's size from reaching the next.
  std::string Rewritten(std::u16string_view text, float fontSize = 20) {
    Chat().SetFontSize(fontSize);
    Chat().SetText(std::u16string(text));
    return Eval<std::string>("chat.text");
  }

  // The middle of a character that was drawn, on the screen.
  Vector2 CentreOf(std::size_t character) {
    const TextGenerator& layout = Chat().TextInfo();
    const TextCharacter& shown = layout.Characters()[character];
    // The line is found by its top, which equals the cursor height of its characters. The
    // character must be on a laid-out line, or there is nothing to dereference below.
    const auto line = std::ranges::find_if(
        layout.Lines(), [&](const TextLine& line) { return line.top == shown.cursorPosition.y; });
    return kCentre + shown.cursorPosition + Vector2(shown.width / 2, -line->height / 2.0F);
  }

  static void Tap(Vector2 position) {
    Input::QueueTouch(0, TouchPhase::Began, position);
    // Each phase gets a frame of its own, so that the press is handled before the release.
    Step();
    Input::QueueTouch(0, TouchPhase::Ended, position);
    Step();
  }

  // The notes since the last call, with spaces between them.
  std::string Heard() {
    const auto heard = Eval<std::string>("table.concat(notes, ' ')");
    Run("notes = {}");
    return heard;
  }
};

// At size 20 a Latin letter counts 10 and an East Asian one 20, so ten letters fill the width of
// 100 and the eleventh moves down; tags count nothing. At 25.5 they count 12 and 25: three wide
// characters and two letters make 99, and the third letter breaks. With fractions kept, just one
// letter would have fitted.
TEST_F(GlyphRichTexts, MarkupBecomesTagsAndLongLatinLinesBreak) {
  const struct {
    std::u16string text;
    std::string rewritten;
  } kCases[] = {
      {u"plain", "plain"},
      {u"aaaaaaaaaaaa", "aaaaaaaaaa\naa"},
      {u"中中中中中中", "中中中中中中"},  // East Asian text wraps by itself
      {u"<color=red>aaaaaaaaaa</color>a", "<color=red>aaaaaaaaaa</color>\na"},
      {u"aaaaa\naaaaaaaaaa", "aaaaa\naaaaaaaaaa"},
      {u"x<img name=UI/Atlas/Icons/Gem.png size=32 />y",
       "x<size=32><sprite=\"SpriteAsset0\" index=1></size>y"},
      {u"<img name=ui/atlas/icons/ruby size=50% />",
       "<size=50%><sprite=\"SpriteAsset0\" index=-1></size>"},
      {u"<img name=icons/gem.png size=.5 />", "<size=.5><sprite=\"\" index=-1></size>"},
      {u"<href=item:1>Sword</h>, <href=b c>no</h><href=b>中\n</h>",
       "<link=0>Sword</link>, <href=b c>no</h><link=1>中\n</link>"},
      // Mark-up that overlaps an earlier match stays as it was written.
      {u"<href=a><img name=ui/atlas/icons/gem size=2 /></h>",
       "<link=0><img name=ui/atlas/icons/gem size=2 /></link>"},
      {u"<img name=<href=a>x</h> size=2 />", "<size=2><sprite=\"\" index=-1></size>"},
      {u"aaaaaaa<href=a>aaaaa</h>", "aaaaaaa<link=0>aaa\naa</link>"},
  };
  for (const auto& [text, rewritten] : kCases) EXPECT_EQ(Rewritten(text), rewritten);
  // Only the last text's link is left, so setting a text replaces the list and the link numbers
  // start from 0 again.
  EXPECT_EQ(Chat().HrefInfos().size(), 1U);
  EXPECT_EQ(Chat().HrefInfos()[0].m_HrefInfo, "a");

  // Widths are the font size and half of it, both truncated.
  EXPECT_EQ(Rewritten(u"中中中aaa", 25.5F), "中中中aa\na");
}

TEST_F(GlyphRichTexts, AClickOnEachLineOfAWrappedLinkReportsItsTarget) {
  Run("chat:RegisterClickFunc(note)");
  const std::u16string text = u"<href=far>中中中中中中中</h>中 <href=near>b</h>";
  Chat().SetText(text);
  Step();
  // Without the wrap, both taps below would land on one line and the test would prove nothing
  // about links over two.
  ASSERT_EQ(Chat().TextInfo().Lines().size(), 2U);
  const std::u16string shown = ToUtf16(Eval<std::string>("chat.text"));
  const std::size_t first = shown.find(u'中');
  Tap(CentreOf(first + 1));
  Tap(CentreOf(first + 6));
  EXPECT_EQ(Heard(), "far far");

  // The character followed by a space is the one just after the first link, so this tap hits text
  // that belongs to no link.
  Tap(CentreOf(shown.find(u"中 ")));
  Tap(CentreOf(shown.find(u'b')));
  Tap(CentreOf(shown.find(u'b')) + Vector2(15, 0));
  Tap({100, 100});  // outside the rectangle
  // Three notes joined by spaces: empty, "near", empty. Clicks inside the rectangle but off a link
  // report an empty target, while the tap outside adds no note at all.
  EXPECT_EQ(Heard(), " near ");

  // Seen through a camera, the canvas still covers the screen.
  Run(R"(canvas.worldCamera = Engine.SceneObject("eye"):AddComponent(Engine.Camera)
         canvas.renderMode = Engine.RenderMode.ScreenSpaceCamera)");
  Step();
  Tap(CentreOf(first + 6));
  Tap(CentreOf(shown.find(u'b')));
  EXPECT_EQ(Heard(), "far near");
}

TEST_F(GlyphRichTexts, EachRegisteredFunctionHearsAClickUntilTheTextIsDestroyed) {
  // The table has weak keys and the function is local, so once the script ends only the
  // registrations keep it alive.
  Run(R"(
    held = setmetatable({}, {__mode = "k"})
    local function heard(target) note("heard " .. target) end
    held[heard] = true
    chat:RegisterClickFunc(heard)
    chat:RegisterClickFunc(heard)
    chat.text = "<href=x>中</h>"
  )");
  Step();
  // The tag <link=0> takes indexes 0 to 7, so the linked character is number 8.
  Tap(CentreOf(8));
  EXPECT_EQ(Heard(), "heard x heard x");

  Run("Engine.Object.Destroy(chat.sceneObject)");
  Step();
  // An object with a finaliser is freed only in the cycle after the one that finalises it, hence
  // two passes.
  Run("collectgarbage() collectgarbage()");
  EXPECT_TRUE(Eval<bool>("next(held) == nil"));
  EXPECT_TRUE(Eval<bool>("Engine.Object.IsAlive(KvListenerAdapter.GetInstanceWithoutCreation())"));
}

TEST_F(GlyphRichTexts, ImagesOfAnAtlasAreDrawnFromASlot) {
  Run("chat.text = '<img name=ui/atlas/icons/coin.png size=40 />a'");
  Step();
  const Image picture = Gpu::ReadPixels(nullptr);
  // The rectangle runs from 590 to 690 across and from 310 to 410 up. An image of 40 in its upper
  // left corner is centred on (610, 390) and ends near x = 630, so 640 is already past it.
  EXPECT_THAT(picture.GetPixel(610, 390), IsColor(kGreen));
  EXPECT_THAT(picture.GetPixel(640, 390), testing::Not(IsColor(kGreen)));
  Run("GlyphRichText.ResetSpriteAssets()");
}

// Chat lines come from other players.
TEST_F(GlyphRichTexts, AnyTextIsTakenWhateverItsMarkup) {
  Run("chat:RegisterClickFunc(note)");
  // Whole tags are mixed with fragments, so that joining them gives valid, cut-off and nested
  // markup. The zero is given as a list of one character because a literal would end there and add
  // nothing.
  const std::u16string pieces[] = {
      u"<img name=ui/atlas/icons/coin.png size=12 />",
      u"<img name=ui/atlas/icons/gem size=50% />",
      u"<img name=ui/atlas/",
      u"<img name=",
      u" size=",
      u"1.5",
      u" />",
      u"<href=x>",
      u"<href=",
      u">",
      u"</h>",
      u"<",
      u"<color=red>",
      u"</color>",
      u"<size=300%>",
      u"<sprite=SpriteAsset0 index=1>",
      u"<sprite=",
      u"<link=0>",
      u"</link>",
      u"\n",
      u"中",
      u"a",
      u" ",
      u"\U0001F600",
      {char16_t{0xD800}},
      {char16_t{0xDC00}},
      {char16_t{0xFFFF}},
      {char16_t{0}},
  };
  // The fixed seed makes the generator give the same numbers on each run, so a failure can be
  // repeated.
  std::mt19937 random(8);
  for (int round = 0; round < 200; ++round) {
    std::u16string text;
    const int count = std::uniform_int_distribution(0, 120)(random);
    for (int i = 0; i < count; ++i) {
      text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    }
    Chat().SetText(text);
    // The range takes in negative sizes and sizes near zero, and the change comes after the text
    // is set, so both setters act before the frame.
    Chat().SetFontSize(std::uniform_real_distribution<float>(-5, 60)(random));
    Step();
    if (round % 20 == 0) Tap(kCentre);
    // Images of atlases that are not there.
    for (const std::string& error : log.TakeErrors()) {
      EXPECT_THAT(error,
                  testing::AnyOf(testing::StartsWith("dstAsset"), testing::StartsWith("srcAsset"),
                                 testing::StartsWith("atlas"), testing::StartsWith("assetIndex"),
                                 testing::StartsWith("!!!!!!")));
    }
  }
  // Broken UTF-8 from a script.
  Run(R"(chat.text = "\255<href=\192>\237\160\128</h><img name=\244 size=1 />")");
  Step();
  Tap(kCentre);
  // Nothing has emptied the notes since the first round, so they cover eleven taps. Even if none
  // hit a link, the spaces between the empty notes make this non-empty.
  EXPECT_THAT(Heard(), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace kv

#include "host/ui/text/rich_text.h"

#include <random>
#include <stdexcept>

#include "emoji_fixture.h"
#include "engine/assets/resources.h"
#include "engine/base/json.h"
#include "engine/base/stored.h"
#include "engine/device/input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"
#include "host/resources/kv_sprite_manager.h"
#include "host/ui/text/emoji_utils.h"

namespace kv {
namespace {

using testing::Each;
using testing::Not;
using testing::SizeIs;

constexpr Color kYellow{1, 1, 0, 1};

// A screen of 400 by 200 with an overlay canvas. `Chat(width, height)` puts a rich text of real
// size 24, drawn at that size, in its middle; its own space is the screen's, less (200, 100).
// Besides the atlases of the emoji fixture, "chat" holds the sprites "coin" (yellow) and "gem".
// The faces are 32 by 32, but for 101 of 64 by 64 and 102 of 320 by 32.
class RichTexts : public EmojiGame {
 protected:
  static constexpr Vector2 kCentre{200, 100};

  void SetUp() override {
    Start({{"faces.ab",
            {{"ui/emoji/faces.asset",
              Atlas("faces", 100, 4,
                    {EmojiJson(0, 0.25, 1), EmojiJson(0.25, 0.5, 1, {64, 64}),
                     EmojiJson(0.5, 0.75, 1, {320, 32}), EmojiJson(0.75, 1, 1)})},
             {"ui/emoji/faces.png", Strip({kRed, kGreen, kBlue, kWhite})},
             {"ui/emoji/faces.png.meta", R"({"filter": "point"})"}}},
           {"chat.ab",
            {{"ui/atlas/chat.png", Strip({kYellow, kYellow, kBlue, kBlue})},
             {"ui/atlas/chat.png.meta", R"({"filter": "point", "sprites": [
                {"name": "coin", "rect": [0, 0, 2, 1]}, {"name": "gem", "rect": [2, 0, 2, 1]}]})"}}}});
    Screen::SetSize(400, 200);
    Run(R"(
      V2 = Engine.Vector2
      EmojiUtils.Init()
      local object = Engine.SceneObject("canvas")
      canvas = object:AddComponent(Engine.Canvas)
      object:AddComponent(Engine.UI.GraphicRaycaster)
      function Chat(width, height)
        local text = Engine.SceneObject("chat"):AddComponent(RichText)
        text.transform:SetParent(canvas.transform, false)
        text.transform.sizeDelta = V2(width or 400, height or 200)
        text.fontSizeType, text.realFontSize = 0, 24
        return text
      end
      clicked = {}
      function Heard(name) clicked[#clicked + 1] = "[" .. name .. "]" end
    )");
    Step();  // the sprite cache starts with its first frame
  }

  RichText& TextOf(std::string_view name) { return *Eval<RichText*>(name); }
  static std::span<const UIVertex> MeshOf(const Graphic& graphic) {
    return graphic.GetCanvasRenderer().GetMesh().Vertices();
  }
  // Where the generator put a character's left edge and its line's top, in the text's own space.
  static Vector2 CursorOf(RichText& text, std::size_t character) {
    const auto characters = text.CachedTextGenerator().Characters();
    if (character >= characters.size()) throw std::out_of_range("no such character was laid out");
    const Vector2 pixels = characters[character].cursorPosition;
    return pixels / (text.PixelsPerUnit() * text.UpScale());
  }
  // The middle of what the generator made for a character: its ink, the room that a quad keeps,
  // or for a space the point where it stands on the baseline.
  static Vector2 CentreOf(RichText& text, std::size_t character) {
    const auto vertices = text.CachedTextGenerator().Vertices();
    if (character >= vertices.size() / 4) throw std::out_of_range("no such character was drawn");
    const Vector2 pixels =
        (vertices[4 * character].position + vertices[4 * character + 2].position) / 2.0F;
    return pixels / (text.PixelsPerUnit() * text.UpScale());
  }
  static std::size_t Find(const RichText& text, std::u16string_view what, std::size_t from = 0) {
    return text.GetText().find(what, from);
  }
  // The lower left corner of an image, as drawn: scaled by 1.2 about its pivot.
  static Vector2 LowerLeftOf(const UIImage& image) {
    const Rect rect = image.GetRectTransform().GetRect();
    return Vector2(image.GetTransform().LocalPosition()) + rect.Min() * 1.2F;
  }

  std::string Click(Vector2 local) {
    Input::QueueTouch(0, TouchPhase::Began, local + kCentre);
    Step();
    Input::QueueTouch(0, TouchPhase::Ended, local + kCentre);
    Step();
    const auto heard = Eval<std::string>("table.concat(clicked)");
    Run("clicked = {}");
    return heard;
  }

  static int References(std::string_view bundle) {
    return KvAssetBundleLoader::Instance()->ReferenceCountOf(bundle);
  }
  static void ReleasePass() { KvSpriteManager::Instance()->releaseUnusedSprite(); }
};

TEST_F(RichTexts, APlainTextTurnsItsSpacesAndIsReadOnlyWhenItChanges) {
  Run("chat = Chat(); chat.text = 'a b  c'");
  EXPECT_EQ(TextOf("chat").GetText(), u"a\u00A0b\u00A0\u00A0c");

  // The same mark-up again does nothing, while the processed text is read afresh.
  static_cast<Text&>(TextOf("chat")).SetText(u"<href=x>plain</h>");
  EXPECT_EQ(TextOf("chat").GetText(), u"<href=x>plain</h>");
  Run("chat:SetText('a b  c')");
  EXPECT_EQ(TextOf("chat").GetText(), u"<href=x>plain</h>");
  Run("chat.text = chat.text");
  EXPECT_EQ(TextOf("chat").GetText(), u"plain");
  Run("chat.text = nil");
  EXPECT_EQ(Eval<std::string>("chat.text"), "");

  // None and empty are different texts.
  Run("other = Chat()");
  static_cast<Text&>(TextOf("other")).SetText(u"kept");
  Run("other.text = nil");
  EXPECT_EQ(TextOf("other").GetText(), u"kept");
  Run("other.text = ''");
  EXPECT_EQ(TextOf("other").GetText(), u"");
}

// With a real size of 24, an image of 32 takes two placeholders, and sits over the first.
TEST_F(RichTexts, AnImageBecomesPlaceholdersAndShowsItsSpriteOverThem) {
  Run("chat = Chat(); chat.text = 'a<img name=ui/atlas/chat/coin size=32 />b'");
  Step();
  RichText& chat = TextOf("chat");
  EXPECT_EQ(chat.GetText(), u"a\u3000\u3000b");
  ASSERT_THAT(chat.Images(), SizeIs(1));
  const UIImage& image = *chat.Images()[0];
  EXPECT_EQ(image.GetSceneObject().Name(), "RichTextImg_1");
  EXPECT_EQ(image.GetSprite()->Name(), "coin");
  EXPECT_EQ(image.GetRectTransform().GetRect().Size(), Vector2(32, 32));
  EXPECT_THAT(image.GetTransform().LocalScale(), IsNear(Vector3(1.2F)));
  EXPECT_EQ(&image.GetTransform().Parent()->GetSceneObject(), &chat.GetSceneObject());

  // Its left edge is the first placeholder's, its top a font size above their baseline; the 1.2
  // of its scale spreads about its middle.
  const Vector2 placeholder = CursorOf(chat, 1);
  EXPECT_FLOAT_EQ(CursorOf(chat, 3).x - placeholder.x, 48);
  const float baseline = MeshOf(chat)[7].position.y;
  EXPECT_NEAR(LowerLeftOf(image).x, placeholder.x - 0.1F * 32, 1e-3);
  EXPECT_NEAR(LowerLeftOf(image).y + 1.2F * 32, baseline + 24 + 0.1F * 32, 1e-3);

  // It is drawn there, in yellow.
  Step();
  const Image shown = Gpu::ReadPixels(nullptr);
  const Vector2 middle = LowerLeftOf(image) + Vector2(19, 19) + kCentre;
  EXPECT_THAT(shown.GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)),
              IsColor(kYellow));
}

TEST_F(RichTexts, AnImagesSizeIsReadInUnitsOrAsAShareOfTheRealSizeUpTo1024) {
  const struct {
    std::string size;
    float side;
    int placeholders;
  } kCases[] = {
      {"0", 24, 1},    {"50", 50, 3}, {".5", 0.5F, 1},     {"50%", 12, 1},
      {"250%", 60, 3}, {"0%", 24, 1}, {"99999", 1024, 43}, {std::string(400, '9'), 1024, 43}};
  Run("chat = Chat()");
  for (const auto& [size, side, placeholders] : kCases) {
    Run(fmt::format("chat.text = 'a<img name=ui/atlas/chat/gem size={} />'", size));
    RichText& chat = TextOf("chat");
    EXPECT_EQ(chat.GetText(), u"a" + std::u16string(placeholders, u'\u3000')) << size;
    EXPECT_EQ(chat.Images()[0]->GetRectTransform().GetRect().Size(), Vector2(side)) << size;
  }
  // Not a size: shown as it stands.
  Run("chat.text = '<img name=x size=1. /><img name=y size=-2 />'");
  EXPECT_EQ(TextOf("chat").GetText(),
            u"<img\u00A0name=x\u00A0size=1.\u00A0/><img\u00A0name=y\u00A0size=-2\u00A0/>");
}

TEST_F(RichTexts, ImagesArePooledAndEverySpriteLoadedIsGivenBackOnce) {
  Run(R"(chat = Chat()
         chat.text = '<img name=ui/atlas/chat/coin size=24 /><img name=ui/atlas/chat/gem size=24 />'
         chat.text = 'x<img name=ui/atlas/chat/gem size=24 />')");
  RichText& chat = TextOf("chat");
  ASSERT_THAT(chat.Images(), SizeIs(2));
  EXPECT_TRUE(chat.Images()[0]->IsEnabled());
  EXPECT_FALSE(chat.Images()[1]->IsEnabled());
  EXPECT_EQ(chat.Images()[0]->GetSprite()->Name(), "gem");

  // A destroyed image is replaced, and its sprite given back.
  chat.Images()[0]->GetSceneObject().DestroyImmediate();
  Step();
  Run("chat.text = '<img name=ui/atlas/chat/coin size=24 /><img name=ui/atlas/chat/coin size=9 "
      "/>'");
  ASSERT_THAT(chat.Images(), SizeIs(2));
  EXPECT_TRUE(chat.Images()[1]->IsEnabled());

  // An empty text hides them.
  Run("chat.text = ''");
  EXPECT_FALSE(chat.Images()[0]->IsEnabled());
  EXPECT_FALSE(chat.Images()[1]->IsEnabled());
  ReleasePass();
  EXPECT_EQ(References("chat.ab"), 1);

  Run("Engine.Object.Destroy(chat.sceneObject)");
  Step();
  ReleasePass();
  EXPECT_EQ(References("chat.ab"), 0);
  // Nothing was given back twice: one new load holds the atlas again.
  Run("KvSpriteManager.Instance():LoadSprite('ui/atlas/chat/coin')");
  ReleasePass();
  EXPECT_EQ(References("chat.ab"), 1);
}

TEST_F(RichTexts, AnEmojiBecomesAQuadTagOfItsRealLengthWhileEmojiAreOn) {
  Run("chat = Chat()");
  const struct {
    const char* tag;
    std::u16string_view shown;
  } kCases[] = {
      {"<emoji=100/>", u"<quad size=32 width=1.00/>"},
      {"<emoji=0102/>", u"<quad size=320 width=10.00/>"},
      {"<emoji=007/>", u"#007"},  // no row of the profile
      {"<emoji=202/>", u"#202"},  // a row, but no record
      {"<emoji=99999999999/>", u"#99999999999"},
      {"<emoji=1a/>", u"<emoji=1a/>"},
  };
  Run("RichText.IsEmojiOn = true");
  for (const auto& [tag, shown] : kCases) {
    Run(fmt::format("chat.text = 'ab{}'", tag));
    RichText& chat = TextOf("chat");
    EXPECT_EQ(chat.GetText(), u"ab" + std::u16string(shown)) << tag;
    const bool found = shown.starts_with(u"<quad");
    ASSERT_THAT(chat.EmojiReplaceInfos(), SizeIs(found ? 1 : 0)) << tag;
    if (!found) continue;
    EXPECT_EQ(chat.EmojiReplaceInfos()[0]->replaceStartIndex, 2);
    EXPECT_EQ(chat.EmojiReplaceInfos()[0]->replaceLength, static_cast<int>(shown.size()));
  }

  Run("RichText.EmojiFormatStr = '[{0}]'; chat.text = '<emoji=7/>'");
  EXPECT_EQ(TextOf("chat").GetText(), u"[7]");
  EXPECT_THAT(ErrorOf("RichText.EmojiFormatStr = '{1}'"), HasSubstr("{1}"));
  Run("chat.text = '<emoji=100/>'");
  Run("RichText.IsEmojiOn = false; chat.text = '<emoji=100/> <emoji=7/>'");
  EXPECT_EQ(TextOf("chat").GetText(), u"<emoji=100/>\u00A0<emoji=7/>");
  EXPECT_THAT(TextOf("chat").EmojiReplaceInfos(), IsEmpty());
  // Nor does the emoji of the text before hide any of its characters.
  Step();
  EXPECT_THAT(MeshOf(TextOf("chat")), SizeIs(4 * 23));
}

// Emoji 101 takes 64 pixels of the tier 32, 40 units of the real size 20, and is moved down by
// 1/8 of the tier in pixels.
TEST_F(RichTexts, EmojiAreMeasuredOverTheRoomThatTheirTagKeeps) {
  Run(R"(RichText.IsEmojiOn = true
         chat = Chat(100, 50)
         chat.fontSizeType, chat.realFontSize = 1, 20
         chat.text = '<emoji=101/>a')");
  Step();
  RichText& chat = TextOf("chat");
  ASSERT_THAT(chat.EmojiReplaceInfos(), SizeIs(1));
  const auto& corners = chat.EmojiReplaceInfos()[0]->replaceVertices;
  ASSERT_TRUE(corners.has_value());
  const Vector3 kExpected[] = {
      {-50, 22.5F, 0}, {-10, 22.5F, 0}, {-10, -17.5F, 0}, {-50, -17.5F, 0}};
  std::shared_ptr<EmojiInfo> info;
  EmojiUtils::GetEmojiAsset(101, info);
  for (int k = 0; k < 4; ++k) {
    EXPECT_THAT((*corners)[k].position, IsNear(kExpected[k])) << k;
    EXPECT_EQ((*corners)[k].uv0, info->uv[k]);
    EXPECT_EQ((*corners)[k].uv1, Vector2(1, 1));
    EXPECT_EQ((*corners)[k].color, kWhite);
  }
  // The tag's glyphs are left out; 'a' alone stays.
  EXPECT_THAT(MeshOf(chat), SizeIs(4));
  EXPECT_GT(MeshOf(chat)[0].position.x, -12);
  const auto* drawn = chat.GetTransform().Find("faces");
  ASSERT_NE(drawn, nullptr);
  const auto& image = *drawn->GetSceneObject().GetComponent<EmojiImage>();
  EXPECT_FALSE(image.raycastTarget);
  EXPECT_THAT(MeshOf(image), SizeIs(4));
  EXPECT_THAT(NextFrameAt(170, 100), IsColor(kGreen));
  EXPECT_FLOAT_EQ(chat.GetLineHeight(0),
                  static_cast<float>(chat.CachedTextGenerator().Lines()[0].height));
  EXPECT_EQ(chat.GetLineHeight(1), 0);

  // A text that shows nothing, or none at all, hides the emoji; the atlas keeps its graphic.
  for (const std::string nothing : {"<href=x></h>", ""}) {
    Run("chat.text = '<emoji=101/>a'; chat.text = '" + nothing + "'");
    EXPECT_THAT(NextFrameAt(170, 100), IsColor(kBlack)) << nothing;
  }
  EXPECT_NE(chat.GetTransform().Find("faces"), nullptr);
  Run("RichText.IsEmojiOn = false");
  EXPECT_EQ(chat.GetLineHeight(0), 0);
}

TEST_F(RichTexts, AnAnimatedEmojiInAChatLineChangesFrameByItself) {
  Run(R"(RichText.IsEmojiOn = true
         chat = Chat(100, 50)
         chat.text = '<emoji=200/>')");
  std::vector<Color> seen;
  int checked = 0;
  for (int i = 0; i < 30; ++i) {
    const Color now = NextFrameAt(162, 112);
    if (seen.empty() || now != seen.back()) seen.push_back(now);
    if (NearAFrameChange()) continue;
    ASSERT_THAT(now, IsColor(FrameAt({kRed, kGreen}))) << "at " << Time::Now();
    ++checked;
  }
  EXPECT_GT(checked, 20);
  EXPECT_GE(seen.size(), 3U);  // red and green in turn
}

// Five characters of 24 to a line: the link runs from the second of the first line to the
// fourth of the second.
TEST_F(RichTexts, AClickOnEitherLineOfAWrappedLinkNamesItAndElsewhereNothing) {
  Run(R"(chat = Chat(120, 60)
         chat.text = '看<href=map>草地的地图在这</h>里好'
         chat:RegisterClickFunc(Heard))");
  Step();
  RichText& chat = TextOf("chat");
  EXPECT_EQ(chat.GetText(), u"看草地的地图在这里好");
  ASSERT_THAT(chat.HrefInfos(), SizeIs(1));
  EXPECT_THAT(chat.HrefInfos()[0].boxes, SizeIs(2));
  const auto middleOf = [&](std::size_t character) {
    return CursorOf(chat, character) + Vector2(12, -14);
  };
  EXPECT_EQ(Click(middleOf(2)), "[map]");
  EXPECT_EQ(Click(middleOf(6)), "[map]");
  EXPECT_EQ(Click(middleOf(0)), "[]");  // left of the first box, above the second
  EXPECT_EQ(Click(middleOf(9)), "[]");

  // Every function registered hears it, until they are cleared.
  Run("chat:RegisterClickFunc(function(name) Heard('again ' .. name) end)");
  EXPECT_EQ(Click(middleOf(4)), "[map][again map]");
  Run("chat:Clear()");
  EXPECT_EQ(Click(middleOf(4)), "");
  Run("chat:RegisterClickFunc(Heard); chat.text = 'no links'");
  EXPECT_EQ(Click(middleOf(1)), "[]");
}

TEST_F(RichTexts, ImagesAndLinksSitWhereTheirCharactersAreDrawnAfterEmojiAndInsideLinks) {
  Run(R"(RichText.IsEmojiOn = true
         chat = Chat(400, 100)
         chat.text = '<emoji=100/>x<href=one>a<img name=ui/atlas/chat/coin size=24 />b</h>' ..
                     '<emoji=007/><href=two><emoji=101/></h><img name=ui/atlas/chat/gem size=24 />'
         chat:RegisterClickFunc(Heard))");
  Step();
  RichText& chat = TextOf("chat");
  const std::size_t coin = Find(chat, u"\u3000");
  const std::size_t gem = Find(chat, u"\u3000", coin + 1);
  ASSERT_NE(gem, std::u16string::npos);
  for (const auto& [image, placeholder] : {std::pair{0, coin}, std::pair{1, gem}}) {
    EXPECT_NEAR(LowerLeftOf(*chat.Images()[image]).x, CursorOf(chat, placeholder).x - 2.4F, 1e-3)
        << image;
  }
  EXPECT_EQ(Click(CentreOf(chat, Find(chat, u"b"))), "[one]");
  EXPECT_EQ(Click(CentreOf(chat, coin) + Vector2(12, 8)), "[one]");  // on the image
  // The second link is an emoji alone.
  EXPECT_EQ(Click(CentreOf(chat, Find(chat, u"<quad size=64"))), "[two]");
  EXPECT_EQ(Click(CentreOf(chat, Find(chat, u"#007"))), "[]");
}

// Chat lines come from other players.
TEST_F(RichTexts, RandomMarkupAndBrokenTextLeaveEverythingInPlace) {
  Run("chat, column = Chat(150, 80), Chat(100, 100)");
  LoadFields(RichText::kType, OwnerAddress(TextOf("column")),
             Json::Parse(R"({"m_ShowMode": 1})", "test"), *Resources::AssetLinker());
  // Whole tags, and the pieces of tags.
  constexpr std::u16string_view kPieces[] = {u"<img name=ui/atlas/chat/coin size=24 />",
                                             u"<img name=ui/atlas/chat/gem size=50% />",
                                             u"<emoji=100/>",
                                             u"<emoji=201/>",
                                             u"<emoji=300/>",
                                             u"<emoji=007/>",
                                             u"<href=go>",
                                             u"</h>",
                                             u"<img name=ui/atlas/chat/coin size=",
                                             u"<img name=",
                                             u" size=",
                                             u"24",
                                             u"9%",
                                             u"99999",
                                             u" />",
                                             u"<emoji=",
                                             u"100",
                                             u"99999999999",
                                             u"/>",
                                             u"<href=",
                                             u"go",
                                             u">",
                                             u"<quad size=9 width=2/>",
                                             u"<b>",
                                             u"</b>",
                                             u"<color=red>",
                                             u" ",
                                             u"\n",
                                             u"你",
                                             u"A",
                                             u"\xD800",
                                             u"\xDC00",
                                             u"\U0001F600",
                                             u"<",
                                             u"\u3000",
                                             u"\u00A0"};
  std::mt19937 random(105);
  const auto below = [&random](int limit) {
    return std::uniform_int_distribution<int>(0, limit - 1)(random);
  };
  RichText& chat = TextOf("chat");
  RichText& column = TextOf("column");
  int links = 0;
  int emoji = 0;
  int images = 0;
  for (int round = 0; round < 300; ++round) {
    std::u16string text;
    for (int piece = below(40); piece > 0; --piece) text += kPieces[below(std::size(kPieces))];
    RichText::SetIsEmojiOn(round % 3 != 0);
    chat.SetRichText(text);
    column.SetRichText(text);
    column.SetRealFontSize(below(40));
    chat.SetEnableReverseTriangle(round % 2 == 0);
    Step();
    for (RichText* each : {&chat, &column}) {
      for (const UIVertex& vertex : MeshOf(*each)) ASSERT_TRUE(IsFinite(vertex.position)) << round;
      ASSERT_LE(MeshOf(*each).size(), 4 * each->GetText().size());
      for (const RichText::HrefInfo& link : each->HrefInfos()) {
        for (const Rect& box : link.boxes) {
          ASSERT_TRUE(IsFinite(Vector3(box.x, box.y, box.width + box.height))) << round;
        }
      }
      for (const auto& emoji : each->EmojiReplaceInfos()) {
        if (!emoji->replaceVertices) continue;
        for (const UIVertex& vertex : *emoji->replaceVertices) {
          ASSERT_TRUE(IsFinite(vertex.position)) << round;
        }
      }
      ASSERT_LE(each->Images().size(), 40U);  // no more than the pieces of the longest text
    }
    links += chat.HrefInfos().empty() ? 0 : 1;
    emoji += chat.EmojiReplaceInfos().empty() ? 0 : 1;
    images += std::ranges::count_if(chat.Images(),
                                    [](const auto& image) { return image->IsEnabled(); }) > 0
                  ? 1
                  : 0;
  }
  // The pieces made each kind of mark-up often enough.
  EXPECT_GT(links, 20);
  EXPECT_GT(emoji, 20);
  EXPECT_GT(images, 20);
  Click({0, 0});
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("LoadEmojiAsset missing Error!!!")));

  Run(R"(chat.text = 'ab\xff\xfe\xc0\x80\xed\xa0\x80<href=\xff>\xc0</h>'
         column.realFontSize = 20
         column.text = chat.text)");
  Step();
  EXPECT_THAT(chat.GetText().substr(2), Each(u'\uFFFD'));
  EXPECT_THAT(MeshOf(column), Not(IsEmpty()));
}

TEST_F(RichTexts, TheMembersThatScriptsReach) {
  Run(R"(chat = Chat()
         image = chat:CreateEmojiImage(EmojiUtils.GetEmojiAsset("moving"))
         RichText.YOffset = 0
         orphan = Engine.SceneObject("orphan"):AddComponent(RichText))");
  EXPECT_EQ(Eval<std::string>("image.sceneObject.name"), "moving");
  EXPECT_FALSE(Eval<bool>("image.raycastTarget"));
  EXPECT_TRUE(Eval<bool>("image.transform.parent == chat.transform"));
  EXPECT_EQ(Eval<float>("chat.CanvasScaleFactor"), 1);
  EXPECT_THAT(ErrorOf("return orphan.CanvasScaleFactor"), HasSubstr("in no canvas"));
  EXPECT_THAT(ErrorOf("return RichText.IsEmojiOn"), HasSubstr("write only"));
  Run("chat:SetVerticesDirty(); chat.realFontSize = 30; chat.text = 'x'");
  EXPECT_EQ(Eval<int>("chat.realFontSize"), 30);
  Run("chat:RegisterClickFunc(Heard); chat:OnPointerClick(Engine.UI.PointerEventData())");
  EXPECT_EQ(Eval<std::string>("table.concat(clicked)"), "[]");
}

}  // namespace
}  // namespace kv

/*
 * Checks text drawn from a glyph atlas, above all that the picture stays right while the atlas
 * grows, is emptied or overflows. Texts are centred on a shared canvas, and runs of different
 * ideographs fill the atlas as fast as a test needs. Whole pictures are compared byte by byte
 * before and after.
 */
#include "engine/ui/graphics/text.h"

#include <numeric>

#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "support/engine.h"
#include "support/log_capture.h"
#include "support/pixels.h"

namespace kv {
namespace {

class Texts : public Engine {
 protected:
  Texts() { Screen::SetSize(200, 100); }

  Text& AddText(std::u16string content, int size) {
    SceneObject& object = SceneObject::Create("text");
    object.GetTransform().SetParent(&canvas.GetTransform(), false);
    Text& text = object.AddComponent<Text>();
    text.SetText(std::move(content));
    text.SetFontSize(size);
    text.SetAlignment(TextAnchor::MiddleCenter);
    // Long runs stay on one line instead of wrapping at the rectangle's width.
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    return text;
  }

  // Consecutive characters are all different, so each one needs its own room in the atlas.
  static std::u16string Ideographs(char16_t first, std::size_t count) {
    std::u16string text(count, 0);
    std::iota(text.begin(), text.end(), first);
    return text;
  }

  static Image NextFrame() {
    Step();
    return Gpu::ReadPixels(nullptr);
  }

  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
};

TEST_F(Texts, GlyphsAreDrawnUprightAtTheCanvasScale) {
  canvas.SetScaleFactor(2);
  Text& text = AddText(u"<color=red>▲</color>", 40);
  const Image picture = NextFrame();
  EXPECT_THAT(picture.GetPixel(100, 50), IsColor(kRed));
  // Adds up the red along one row, which gives the triangle's width there. Since y goes up, the
  // lower row at 45 must be the wider one.
  const auto widthAt = [&picture](int y) {
    float covered = 0;
    for (int x = 0; x < picture.width; ++x) covered += picture.GetPixel(x, y).r;
    return covered;
  };
  EXPECT_GT(widthAt(45), widthAt(55));
  EXPECT_GT(widthAt(55), 0);

  text.SetText(u"你好");
  // Two characters of 40 units, known before a frame has run. The generator works in pixels, so
  // there one character is 40 x 2 = 80 wide.
  EXPECT_EQ(text.PreferredWidth(), 80);
  Step();
  EXPECT_EQ(text.CachedTextGenerator().Characters()[0].width, 80);
  text.SetText(u"");
  EXPECT_THAT(NextFrame().GetPixel(100, 50), IsColor(kBlack));
}

TEST_F(Texts, ATextLooksTheSameWhileTheAtlasGrowsAndIsEmptied) {
  AddText(u"Hello 世界", 30);
  const Bytes before = NextFrame().pixels;
  Text& other = AddText(u"", 200);
  // Far off the screen, so it fills the atlas without changing the picture.
  other.GetRectTransform().SetAnchoredPosition({0, 1000});
  for (char16_t first = 0x5000; first < 0x5100; first += 0x20) {
    other.SetText(Ideographs(first, 0x20));
    // Comparing inside ASSERT_TRUE keeps a failure from printing every byte of both pictures.
    ASSERT_TRUE(NextFrame().pixels == before) << int{first};
  }
  EXPECT_EQ(other.MainTexture()->Width(), GlyphAtlas::kMaxSide);
  // Four vertices for each of the 32 characters, so none of the last run was left out.
  EXPECT_EQ(other.GetCanvasRenderer().GetMesh().VertexCount(), 4 * 0x20);
}

TEST_F(Texts, ATextThatGrowsTheAtlasItselfIsRightAtOnce) {
  Text& text = AddText(Ideographs(0x5000, 40), 80);
  const Bytes first = NextFrame().pixels;
  ASSERT_GT(text.MainTexture()->Width(), GlyphAtlas::kFirstSide);
  // Forces a new mesh now that the atlas has its full size. An equal picture shows that the first
  // one had no coordinates from the smaller atlas.
  text.SetVerticesDirty();
  EXPECT_TRUE(NextFrame().pixels == first);
}

TEST_F(Texts, MoreGlyphsThanTheAtlasHoldsComeToRest) {
  LogCapture log;
  Text& text = AddText(Ideographs(0x5000, 30), 500);
  AddText(Ideographs(0x6000, 30), 500);
  Step();
  // The 60 large glyphs can't all fit. An unchanged version over the next frame shows that the two
  // texts don't keep emptying the atlas for each other.
  const auto version = text.GetFont()->AtlasVersion();
  Step();
  EXPECT_EQ(text.GetFont()->AtlasVersion(), version);
  EXPECT_EQ(log.Count("more glyphs"), 1);
}

}  // namespace
}  // namespace kv

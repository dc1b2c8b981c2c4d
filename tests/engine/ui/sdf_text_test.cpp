/*
 * Checks distance field text by its pixels: how sharp large glyphs are, where inline sprites
 * appear and vanish, and which link lies under a point. The fixture writes a small sprite asset
 * into the scratch folder and mounts it as resources, so that tags in a text can name it. AddText
 * centres a text on the shared canvas, and NextFrame draws it and reads the screen back.
 */
#include "engine/ui/graphics/sdf_text_ui.h"

#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

// A sprite asset "Icons" whose sprite 0 is red and sprite 1 green.
class DistanceFieldTexts : public Engine {
 protected:
  DistanceFieldTexts() {
    Screen::SetSize(200, 100);
    Image sheet = Image::Filled(8, 4, kRed);
    for (int x = 4; x < 8; ++x) {
      for (int y = 0; y < 4; ++y) sheet.SetPixel(x, y, kGreen);
    }
    folder.Write("resources/icons.png", AsText(EncodePng(sheet)));
    // Point filtering keeps red and green from mixing where the two sprites touch. The asset below
    // refers to them by these names.
    folder.Write("resources/icons.png.meta", R"({"filter": "point", "sprites": [
        {"name": "red", "rect": [0, 0, 4, 4]}, {"name": "green", "rect": [4, 0, 4, 4]}]})");
    folder.Write("resources/Sprite Assets/Icons.asset", R"({"type": "Sdf.SpriteAsset",
        "sprites": [{"asset": "icons.png", "name": "red"}, {"asset": "icons.png", "name": "green"}],
        "spriteSheet": {"asset": "icons.png"}})");
    Resources::Mount(folder.Path() / "resources");
  }

  SdfTextUI& AddText(std::u16string content, float size) {
    SceneObject& object = SceneObject::Create("text");
    object.GetTransform().SetParent(&canvas.GetTransform(), false);
    SdfTextUI& text = object.AddComponent<SdfTextUI>();
    text.SetText(std::move(content));
    text.SetFontSize(size);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.GetRectTransform().SetSizeDelta({200, 100});
    return text;
  }

  static Image NextFrame() {
    Step();
    return Gpu::ReadPixels(nullptr);
  }

  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
};

TEST_F(DistanceFieldTexts, GlyphsStayCrispWhenLargerThanTheirField) {
  for (const float scale : {1.0F, 2.5F}) {
    canvas.SetScaleFactor(scale);
    // The size is divided by the scale, so the letter is 200 pixels high in both rounds: 200 x 1
    // and 80 x 2.5. The same limits then hold for both.
    SdfTextUI& text = AddText(u"<color=red>l</color>", 200 / scale);
    const Image picture = NextFrame();
    // Across the stem: dark, then an edge of a pixel or two, lit, and another such edge.
    int lit = 0;
    int edge = 0;
    for (int x = 0; x < picture.width; ++x) {
      const float red = picture.GetPixel(x, 50).r;
      lit += red > 0.95F ? 1 : 0;
      edge += red > 0.05F && red <= 0.95F ? 1 : 0;
    }
    // The stem must be solidly lit, and its two edges may take two pixels each. A blurred field
    // would turn lit pixels into edge pixels.
    EXPECT_GT(lit, 8) << scale;
    EXPECT_LE(edge, 4) << scale;
    EXPECT_THAT(picture.GetPixel(100, 50), IsColor(kRed)) << scale;
    EXPECT_THAT(picture.GetPixel(60, 50), IsColor(kBlack)) << scale;
    // Otherwise this letter would still be there in the next round.
    Destroy(text.GetSceneObject());
  }
}

TEST_F(DistanceFieldTexts, SpritesAreDrawnWhereTheirTagsKeepRoom) {
  SdfTextUI& text = AddText(u"<sprite=Icons index=1>", 40);
  Image picture = NextFrame();
  EXPECT_THAT(picture.GetPixel(100, 50), IsColor(kGreen));
  EXPECT_THAT(picture.GetPixel(100, 75), IsColor(kBlack));
  // The sprite is drawn by a child object of the text.
  EXPECT_EQ(text.GetTransform().ChildCount(), 1);

  text.SetText(u"<sprite=Icons name=red>中<sprite=Icons index=1>");
  picture = NextFrame();
  EXPECT_THAT(picture.GetPixel(50, 50), IsColor(kRed));
  EXPECT_THAT(picture.GetPixel(150, 50), IsColor(kGreen));
  // The green sprite of the first text stood here and must be gone.
  EXPECT_THAT(picture.GetPixel(100, 50), testing::Not(IsColor(kGreen)));
  // Two sprites still need just one child.
  EXPECT_EQ(text.GetTransform().ChildCount(), 1);

  // A text without sprites, or one switched off, leaves none behind.
  text.SetText(u"<sprite=Icons index=5>");
  EXPECT_THAT(NextFrame().GetPixel(150, 50), IsColor(kBlack));
  text.SetText(u"<sprite=Icons index=1>");
  text.SetEnabled(false);
  EXPECT_THAT(NextFrame().GetPixel(100, 50), IsColor(kBlack));
  text.SetEnabled(true);
  EXPECT_THAT(NextFrame().GetPixel(100, 50), IsColor(kGreen));
  // Destroys the component alone. Its object stays, so the child with the sprite has to be cleared
  // away with the text.
  Destroy(text);
  EXPECT_THAT(NextFrame().GetPixel(100, 50), IsColor(kBlack));
}

TEST_F(DistanceFieldTexts, APointOnEachLineOfAWrappedLinkFindsIt) {
  canvas.SetScaleFactor(2);
  SdfTextUI& text = AddText(u"<link=far>中中中中中中</link>中", 20);
  // 60 units hold three characters of 20, so the seven break into 3, 3 and 1. At scale 2 each line
  // is 120 pixels wide, from x = 40 to 160.
  text.GetRectTransform().SetSizeDelta({60, 50});
  Step();
  ASSERT_EQ(text.TextInfo().Lines().size(), 3U);
  EXPECT_EQ(text.LinkCount(), 1);
  EXPECT_EQ(text.LinkId(0), "far");
  // An index past the last link gives an empty id.
  EXPECT_EQ(text.LinkId(1), "");
  // Three lines of 120 pixels, about the middle of the screen: the link fills the first two.
  const float lineHeight = text.TextInfo().Lines()[0].height;
  for (const float line : {0.5F, 1.5F}) {
    // For 0.5 the point is one line above the middle of the screen, in the first line; for 1.5 it
    // is in the second.
    EXPECT_EQ(text.FindIntersectingLink({45, 50 + lineHeight * (1.5F - line)}, nullptr), 0);
  }
  // The third line holds only the character after the link, and x = 170 is past the end of the
  // first line.
  EXPECT_EQ(text.FindIntersectingLink({100, 50 - lineHeight}, nullptr), -1);
  EXPECT_EQ(text.FindIntersectingLink({170, 50 + lineHeight}, nullptr), -1);
}

}  // namespace
}  // namespace kv

// Images and their effects, as they come out on the screen.
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/ui/graphics/image.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

// Fully clear, so that a hit test can tell the middle from the borders.
constexpr Color kHole{0, 0, 0, 0};

// The scripts' `object` covers the pixels 20 to 80 of the screen, both ways.
class UIImages : public Game {
 protected:
  void SetUp() override {
    Run(kCanvasObject);
    Screen::SetSize(100, 100);
  }

  // Blue around the 12 by 12 pixels at (2, 1), which are red with a green bottom border, and
  // `middle` within the borders.
  static Handle<Sprite> Frame(Color middle) {
    // The blue lies outside the sprite's rectangle, so any of it on screen would mean that
    // sampling strayed past the edge. Point filtering keeps the colours unmixed.
    const auto texture = MakeCounted<Texture2D>(Image::Filled(20, 16, kBlue));
    texture->filterMode = FilterMode::Point;
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        // What the borders leave: 2 on the left and 4 on the right of 12 make x 2 to 7, while 3
        // below and 5 above make y 3 to 6, the rows under 3 being green already.
        const bool inside = x >= 2 && x < 8 && y < 7;
        texture->SetPixel(x + 2, y + 1, y < 3 ? kGreen : inside ? middle : kRed);
      }
    }
    // The border is in the order left, bottom, right, top.
    return MakeCounted<Sprite>(texture, Rect{2, 1, 12, 12}, Vector4(2, 3, 4, 5));
  }

  // Runs a frame first, so that changes made since the last call are drawn. Rows count from the
  // bottom of the screen.
  static void ExpectPixels(std::initializer_list<std::tuple<int, int, Color>> pixels) {
    Step();
    const Image screen = Gpu::ReadPixels(nullptr);
    for (const auto& [x, y, color] : pixels) {
      EXPECT_THAT(screen.GetPixel(x, y), IsColor(color)) << "at " << x << ", " << y;
    }
  }

  // Leaves the component as the Lua global `image` too, so a test can reach it from both sides.
  UIImage& AddImage() {
    Run("image = object:AddComponent(Engine.UI.Image)");
    return *Eval<UIImage*>("image");
  }
};

TEST_F(UIImages, ASpritesBorderKeepsItsSizeUntilItNoLongerFits) {
  AddImage().SetSprite(Frame(kWhite));
  // The borders keep their own 2, 3, 4 and 5 pixels while the middle stretches: left 20 to 21,
  // right 76 to 79, bottom 20 to 22, top 75 to 79.
  ExpectPixels({{19, 50, kBlack}, {20, 50, kRed}, {21, 50, kRed}, {22, 50, kWhite}});
  ExpectPixels({{75, 50, kWhite}, {76, 50, kRed}, {79, 50, kRed}, {80, 50, kBlack}});
  ExpectPixels({{50, 20, kGreen}, {50, 22, kGreen}, {50, 23, kWhite}, {79, 20, kGreen}});
  ExpectPixels({{50, 74, kWhite}, {50, 75, kRed}, {50, 79, kRed}, {20, 79, kRed}});

  // The borders need 3 + 5 = 8 pixels but have 4, so both shrink by half, to 1.5 and 2.5. The
  // image covers rows 48 to 51.
  Run("object.transform.sizeDelta = Engine.Vector2(60, 4)");
  ExpectPixels({{50, 47, kBlack}, {50, 48, kGreen}, {50, 50, kRed}, {50, 52, kBlack}});
}

TEST_F(UIImages, TheOverrideWinsAndNoSpriteIsAPlainColour) {
  UIImage& image = AddImage();
  // Magenta has full red and blue, so as a tint it leaves the red and blue sprites below
  // unchanged.
  image.SetColor(kMagenta);
  ExpectPixels({{20, 20, kMagenta}, {79, 79, kMagenta}});
  image.SetSprite(Frame(kRed));
  ExpectPixels({{50, 50, kRed}});
  image.SetOverrideSprite(Frame(kBlue));
  ExpectPixels({{50, 50, kBlue}});
  Run("image.overrideSprite = nil");
  ExpectPixels({{50, 50, kRed}});
  // A sprite without a texture is drawn like no sprite at all.
  image.SetSprite(MakeCounted<Sprite>());
  ExpectPixels({{20, 20, kMagenta}, {50, 50, kMagenta}});
}

TEST_F(UIImages, TheAlphaHitTestFollowsTheSlices) {
  UIImage& image = AddImage();
  image.SetSprite(Frame(kHole));
  EXPECT_TRUE(image.IsHitAt({0, 0}));
  Run("image.alphaHitTestMinimumThreshold = 0.5");
  // Points are measured from the centre, with edges at 30. The left border ends at -28, the right
  // one starts at 26, the bottom one ends at -27 and the top one starts at 25, so these fall just
  // inside a border and the next list just inside the hole.
  for (const Vector2& point : {Vector2(-28.5, 0), {26.5, 0}, {0, -27.5}, {0, 25.5}, {30, 30}}) {
    EXPECT_TRUE(image.IsHitAt(point)) << point.x << ", " << point.y;
  }
  for (const Vector2& point : {Vector2(-27.5, 0), {25.5, 0}, {0, -26.5}, {0, 24.5}}) {
    EXPECT_FALSE(image.IsHitAt(point)) << point.x << ", " << point.y;
  }
  image.SetSprite(nullptr);
  EXPECT_TRUE(image.IsHitAt({0, 0}));
}

TEST_F(UIImages, ARawImageShowsItsPartOfTheTexture) {
  // The second pixel is left as created, which reads as white.
  Run(R"(
    local texture = Engine.Texture2D(2, 1)
    texture.filterMode = Engine.FilterMode.Point
    texture:SetPixel(0, 0, Engine.Color(1, 0, 0, 1))
    raw = object:AddComponent(Engine.UI.RawImage)
    raw.texture = texture)");
  ExpectPixels({{49, 50, kRed}, {50, 50, kWhite}});
  // Takes the right half of the texture, so the red pixel is gone and white fills the image.
  Run("raw.uvRect = Engine.Rect(0.5, 0, 0.5, 1)");
  ExpectPixels({{21, 50, kWhite}, {78, 50, kWhite}});
}

TEST_F(UIImages, AnOutlineSurroundsItsGraphicWhileItIsEnabled) {
  AddImage();
  Run(R"(
    outline = object:AddComponent(Engine.UI.Outline)
    outline.effectColor = Engine.Color(1, 0, 0, 1)
    outline.effectDistance = Engine.Vector2(3, 5))");
  // The outline reaches 3 pixels sideways and 5 up and down, so 20 to 79 grows to 17 to 82 across
  // and 15 to 84 upwards.
  ExpectPixels({{17, 15, kRed}, {17, 84, kRed}, {82, 15, kRed}, {82, 84, kRed}});
  ExpectPixels({{16, 50, kBlack}, {50, 85, kBlack}, {20, 20, kWhite}, {79, 79, kWhite}});
  Run("outline.enabled = false");
  ExpectPixels({{17, 15, kBlack}, {20, 20, kWhite}});
}

TEST_F(UIImages, AShadowFallsOneWayAndFadesWithItsGraphicWhenAsked) {
  AddImage().SetColor({1, 1, 1, 0.5});
  Run(R"(
    shadow = object:AddComponent(Engine.UI.Shadow)
    shadow.effectColor = Engine.Color(0, 1, 0, 0.8))");
  // The shadow falls to the right and down. Its alpha is 0.8 * 0.5 = 0.4 over black, and the full
  // 0.8 once the graphic's own alpha is left out.
  ExpectPixels({{80, 19, {0, 0.4, 0, 1}}, {19, 80, kBlack}});
  Run("shadow.useGraphicAlpha = false");
  ExpectPixels({{80, 19, {0, 0.8, 0, 1}}});
}

}  // namespace
}  // namespace kv

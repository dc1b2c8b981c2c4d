/*
 * Checks the layout that the text generator makes with distanceField set: glyph quads, sprite tags
 * and links. The fixture writes a small sheet and its sprite asset into a folder and mounts that
 * as resources. Each test then changes the shared settings, populates the one generator and reads
 * the result back. Populate replaces that result, so a value needed for a later comparison is
 * copied first.
 */
#include "engine/assets/resources.h"
#include "engine/base/unicode.h"
#include "engine/text/font.h"
#include "engine/text/text_generator.h"
#include "support/bundles.h"
#include "support/engine.h"

namespace kv {
namespace {

// A sprite asset "Icons" with a sprite "bar", 8 by 4, and a sprite "dot", 4 by 4.
class DistanceFieldLayout : public Engine {
 protected:
  DistanceFieldLayout() {
    folder.Write("resources/icons.png", PlainPng(16, 8));
    folder.Write("resources/icons.png.meta", R"({"sprites": [
        {"name": "bar", "rect": [0, 0, 8, 4]}, {"name": "dot", "rect": [8, 0, 4, 4]}]})");
    // A tag's index counts along this list, so "bar" is 0 and "dot" is 1.
    folder.Write("resources/Sprite Assets/Icons.asset", R"({"type": "Sdf.SpriteAsset",
        "sprites": [{"asset": "icons.png", "name": "bar"}, {"asset": "icons.png", "name": "dot"}],
        "spriteSheet": {"asset": "icons.png"}})");
    Resources::Mount(folder.Path() / "resources");
  }

  const TextVertex& Corner(std::size_t unit, std::size_t corner) const {
    return generator.Vertices()[unit * 4 + corner];
  }
  // Corners run from the upper left by way of the upper right, so 3 is the lower left and 1 the
  // upper right, and their difference is the size.
  Rect QuadOf(std::size_t unit) const {
    const Vector2 min = Corner(unit, 3).position;
    return {min.x, min.y, Corner(unit, 1).position.x - min.x, Corner(unit, 1).position.y - min.y};
  }
  float WidthOf(std::u16string_view text) { return generator.GetPreferredWidth(text, settings); }

  TextGenerator generator;
  TextGenerationSettings settings{.font = Font::Default(),
                                  .fontSize = Font::kFieldSize,
                                  .generationExtents = {1000, 1000},
                                  .distanceField = true};
};

TEST_F(DistanceFieldLayout, AGlyphIsTheBitmapOneWithItsSpreadAndServesEverySize) {
  settings.distanceField = false;
  generator.Populate(u"g", settings);
  const Rect bitmap = QuadOf(0);
  settings.distanceField = true;
  generator.Populate(u"g", settings);
  const Rect field = QuadOf(0);
  // The bitmap's quad has half a pixel of clear border, the field's the whole spread.
  constexpr float kSpread = Font::kFieldSpread;
  // Adding each quad's own border gives the same edge of the glyph. The widths and heights lose
  // that border on both sides, which for the bitmap is 2 * 0.5 = 1.
  EXPECT_NEAR(field.x + kSpread, bitmap.x + 0.5F, 1.5F);
  EXPECT_NEAR(field.y + kSpread, bitmap.y + 0.5F, 1.5F);
  EXPECT_NEAR(field.width - 2 * kSpread, bitmap.width - 1, 1.5F);
  EXPECT_NEAR(field.height - 2 * kSpread, bitmap.height - 1, 1.5F);
  EXPECT_NE(Corner(0, 0).uv, Corner(0, 2).uv);

  // Read after the glyph was laid out once, so that it is in the atlas already. A larger size must
  // then only scale the quad and leave the texture alone.
  const auto version = Font::Default()->FieldAtlasVersion();
  const auto revision = Font::Default()->GetFieldTexture().Revision();
  settings.fontSize = 3 * Font::kFieldSize;
  generator.Populate(u"g", settings);
  EXPECT_FLOAT_EQ(QuadOf(0).width, 3 * field.width);
  EXPECT_EQ(Font::Default()->GetFieldTexture().Revision(), revision);
  EXPECT_EQ(Font::Default()->FieldAtlasVersion(), version);
  generator.Populate(u" ", settings);
  // A space has no picture, which shows as equal texture coordinates in opposite corners.
  EXPECT_EQ(Corner(0, 0).uv, Corner(0, 2).uv);
}

TEST_F(DistanceFieldLayout, SpriteTagsKeepRoomOfTheirSpritesShape) {
  settings.fontSize = 20;
  const std::u16string text =
      u"<size=50%>中</size><sprite=\"Icons\" index=0><sprite=Icons name=dot>";
  // The character takes 50% of 20, so 10. The bar is twice as wide as it is high, so it takes 40
  // at a height of 20, and the square dot takes 20.
  EXPECT_EQ(WidthOf(text), 10 + 40 + 20);
  generator.Populate(text, settings);
  ASSERT_EQ(generator.Sprites().size(), 2U);
  const SpriteTag& dot = generator.Sprites()[1];
  EXPECT_EQ(dot.index, 1);
  // The unit is the position in the source text where the tag begins, and the quad of the sprite
  // is found by it.
  EXPECT_EQ(dot.unit, text.find(u"<sprite=Icons"));
  EXPECT_EQ(QuadOf(dot.unit), Rect(50, QuadOf(dot.unit).y, 20, 20));
  EXPECT_EQ(Corner(dot.unit, 0).uv, Corner(dot.unit, 2).uv);  // the picture is drawn elsewhere

  // What cannot be found is read, and shows nothing.
  for (const char16_t* missing :
       {u"<sprite=\"\" index=-1>", u"<sprite=\"Icons\" index=-1>", u"<sprite=Icons index=2>",
        u"<sprite=Icons name=bars>", u"<sprite=Nothing index=0>", u"<sprite=Icons index=x>"}) {
    // Index 2 is one past the last sprite, and "bars" shows that a name must match whole.
    EXPECT_EQ(WidthOf(missing), 0) << ToUtf8(missing);
    generator.Populate(missing, settings);
    EXPECT_TRUE(generator.Sprites().empty());
  }
  // The toolkit's text shows these tags as they are written.
  settings.distanceField = false;
  EXPECT_GT(WidthOf(u"<sprite=Icons index=0>"), 100);
  EXPECT_GT(WidthOf(u"<size=50%>"), 50);
}

TEST_F(DistanceFieldLayout, ALinkHasABoxOnEachLineThatItSpans) {
  settings.fontSize = 20;
  // Wide enough for "ab cd " but not for "ef" after it, so the link is broken over two lines.
  settings.generationExtents.x = WidthOf(u"ab cd ");
  const std::u16string text = u"ab <link=\"7\">cd ef</link> gh";
  generator.Populate(text, settings);
  ASSERT_EQ(generator.Lines().size(), 2U);
  ASSERT_EQ(generator.Links().size(), 1U);
  EXPECT_EQ(generator.Links()[0].id, "7");
  const auto boxes = generator.LinkBoxes();
  ASSERT_EQ(boxes.size(), 2U);
  const auto& characters = generator.Characters();
  EXPECT_EQ(boxes[0].box.x, characters[text.find('c')].cursorPosition.x);
  // The y axis points up, so the greatest y of a box is its upper edge.
  EXPECT_EQ(boxes[0].box.Max().y, generator.Lines()[0].top);
  EXPECT_EQ(boxes[1].box.x, characters[text.find('e')].cursorPosition.x);
  EXPECT_EQ(boxes[1].box.Max().x,
            characters[text.find('f')].cursorPosition.x + characters[text.find('f')].width);
  for (const TextLinkBox& box : boxes) EXPECT_EQ(generator.FindLink(box.box.Center()), 0);
  // Taking away (-1, 1) goes one to the right and one down from the upper left of the character,
  // which lands inside it.
  EXPECT_EQ(generator.FindLink(characters[text.find('a')].cursorPosition - Vector2(-1, 1)), -1);
  EXPECT_EQ(generator.FindLink(characters[text.find('g')].cursorPosition - Vector2(-1, 1)), -1);

  // A link runs to the next, or to the end; a closing tag without one shows as it stands.
  generator.Populate(u"<link=a>x<link=b>y</link></link>z<link=c>", settings);
  ASSERT_EQ(generator.Links().size(), 3U);
  // A link begins after its tag, and "<link=b>" has 8 units, so the first link ends where that tag
  // starts.
  EXPECT_EQ(generator.Links()[0].end, generator.Links()[1].begin - 8);
  // The third link holds no characters and so gets no box.
  EXPECT_EQ(generator.LinkBoxes().size(), 2U);
  EXPECT_GT(WidthOf(u"</link>"), 0);
}

}  // namespace
}  // namespace kv

/*
 * Checks TextExtend from the font size it asks for down to the pixels on the screen. Lua snippets
 * build the texts on a shared canvas, Step lets a frame generate their meshes, and the C++ side
 * then reads properties, vertices or the picture. Many expectations rest on one ratio: glyphs are
 * generated at a tier's font size and divided by UpScale, the font size over the real size.
 * Setters differ in whether they take effect at once or wait for the next generation, so the place
 * of a Step within a test matters.
 */
#include "host/ui/text/text_extend.h"

#include <random>
#include <vector>

#include "engine/base/describe.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/scene_object.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {

// Shows the filter that subclasses set.
class FilteredText : public TextExtend {
  KV_TYPE(TextExtend)

 public:
  using TextExtend::vertexInvalidAction;
};

const Type FilteredText::kType = Describe<FilteredText>("Test.FilteredText");

namespace {

using testing::Each;
using testing::Not;
using testing::SizeIs;

// `Label(text, width, height)` puts a text of real size 20 in the middle of a 200 by 100 screen.
// A template is made into a text of the same name, for the fields that only stored data sets.
class TextExtends : public Game {
 protected:
  // Each template is a name and a piece of JSON that is spliced in behind the component's type.
  // The name also becomes a Lua global, so it must be a valid Lua identifier.
  void Start(std::initializer_list<std::pair<std::string, std::string>> templates = {}) {
    Screen::SetSize(200, 100);
    for (const auto& [name, fields] : templates) {
      folder.Write(
          "resources/" + name + ".prefab",
          R"({"name": ")" + name + R"(", "components": [{"type": "TextExtend", )" + fields + "}]}");
    }
    // V2, canvas and Label are globals on purpose: later Run calls are separate chunks and could
    // not see locals of this one.
    Run(R"(
      V2 = Engine.Vector2
      canvas = Engine.SceneObject('canvas'):AddComponent(Engine.Canvas)
      function Label(content, width, height)
        local text = Engine.SceneObject('label'):AddComponent(TextExtend)
        text.transform:SetParent(canvas.transform, false)
        text.transform.sizeDelta = V2(width or 100, height or 50)
        text.text = content
        return text
      end)");
    for (const auto& [name, fields] : templates) {
      Run(name + " = Engine.Object.Instantiate(Engine.Resources.Load('" + name +
          "')):GetComponent(TextExtend)\n" + name +
          ".transform:SetParent(canvas.transform, false)");
    }
  }

  TextExtend& TextOf(const std::string& name) { return *Eval<TextExtend*>(name); }
  std::span<const UIVertex> Mesh(const std::string& name) {
    return TextOf(name).GetCanvasRenderer().GetMesh().Vertices();
  }
  // A glyph owns four vertices in a row, so glyph 3 is vertices 12 to 15. The positions are
  // copied, which lets a test compare them after a later Step has rebuilt the mesh.
  std::vector<Vector3> Corners(const std::string& name, int glyph = 0) {
    std::vector<Vector3> corners;
    for (const UIVertex& vertex : Mesh(name).subspan(4 * glyph, 4)) {
      corners.push_back(vertex.position);
    }
    return corners;
  }

  // The frame has to be stepped first, or the picture would lack what the test has just set up.
  static Image NextFrame() {
    Step();
    return Gpu::ReadPixels(nullptr);
  }
};

// Two ideographs at 32 pixels are 64 wide, and 64 / 1.6 gives 40 units. At tier 2 they are 96 wide
// and UpScale is 48 / 20 = 2.4, which gives 40 again: a tier changes sharpness, not layout.
TEST_F(TextExtends, GlyphsAreRasterisedAtTheirTierAndShownAtTheRealSize) {
  Start({{"odd", R"("m_FontSizeType": 7, "m_RealFontSize": 24)"}});
  Run("text, other = Label('你好'), Label('')");
  EXPECT_EQ(Eval<int>("text.fontSize"), 32);
  EXPECT_EQ(Eval<float>("text.UpScale"), 1.6F);
  EXPECT_FLOAT_EQ(Eval<float>("text.preferredWidth"), 40);

  Run("text.fontSizeType = 2");
  EXPECT_EQ(Eval<int>("text.fontSize"), 48);
  EXPECT_EQ(Eval<float>("text.UpScale"), 1.6F);  // until the text is generated again
  Step();
  EXPECT_EQ(Eval<float>("text.UpScale"), 2.4F);
  EXPECT_FLOAT_EQ(Eval<float>("text.preferredWidth"), 40);

  // The tier follows the real size only when it is applied, so 20 pixels stretch to 30 units.
  Run("text.fontSizeType = 0; text.realFontSize = 30");
  EXPECT_EQ(Eval<int>("text.fontSize"), 20);
  EXPECT_FLOAT_EQ(Eval<float>("text.preferredWidth"), 60);

  // The default size is shared by the texts of tier 4, but a text copies it when its tier is
  // applied. The new label therefore starts at 40 while the older one stays at 32.
  Run("TextExtend.SetDefaultUpFontSize(40); text.fontSizeType = 4; late = Label('x')");
  EXPECT_EQ(Eval<int>("text.fontSize"), 40);
  EXPECT_EQ(Eval<int>("late.fontSize"), 40);
  EXPECT_EQ(Eval<int>("other.fontSize"), 32);  // until its tier is applied again

  // A stored tier outside the known ones falls back to the real size and keeps its number.
  EXPECT_EQ(Eval<int>("odd.fontSize"), 24);
  EXPECT_EQ(Eval<int>("odd.fontSizeType"), 7);
}

// What the input field and rich text lay their own glyphs out by.
TEST_F(TextExtends, GenerationSettingsAreEnlargedByUpScaleWhichTheyRecompute) {
  Start();
  // No Step follows the change to 40, so UpScale can be 32 / 40 = 0.8 only because asking for the
  // settings recomputes it. The extents shrink with it, from 100 by 10 to 80 by 8, and the line
  // spacing of 2 is multiplied by the shared factor of 0.9.
  Run(R"(text = Label('x')
         text.lineSpacing = 2
         text.realFontSize = 40
         settings = text:GetGenerationSettings(V2(100, 10)))");
  EXPECT_EQ(Eval<float>("text.UpScale"), 0.8F);
  EXPECT_EQ(Eval<int>("settings.fontSize"), 32);
  EXPECT_FLOAT_EQ(Eval<float>("settings.lineSpacing"), 1.8F);
  EXPECT_TRUE(Eval<bool>("settings.generationExtents == V2(80, 8)"));
}

TEST_F(TextExtends, EveryTextsLineSpacingIsScaledByTheSharedFactor) {
  Start();
  Run("one, two = Label('A'), Label('A\\nB')");
  EXPECT_LT(Eval<float>("two.preferredHeight"), 2 * Eval<float>("one.preferredHeight"));
  // The first line has its full height and the second adds the factor times that height: factor 0
  // lays both lines on each other, factor 1 gives exactly two lines.
  for (const int factor : {0, 1}) {
    Run("TextExtend.SetActualLineSpace(" + std::to_string(factor) + ")");
    EXPECT_FLOAT_EQ(Eval<float>("two.preferredHeight"),
                    static_cast<float>(factor + 1) * Eval<float>("one.preferredHeight"));
  }
}

TEST_F(TextExtends, SizesAndAlphaAreClamped) {
  Start();
  Run("text = Label('x'); text.color = Engine.Color(1, 0, 0, 0.5)");
  // The real size is held within 0 to 300 and alpha within 0 to 1. Checking red as well shows that
  // setting alpha leaves the other channels alone.
  const std::pair<const char*, const char*> kCases[] = {
      {"text.realFontSize = 500", "text.realFontSize == 300"},
      {"text.realFontSize = -5", "text.realFontSize == 0"},
      {"text.alpha = 1.5", "text.alpha == 1 and text.color.r == 1"},
      {"text.alpha = -1", "text.alpha == 0 and text.color.r == 1"},
  };
  for (const auto& [set, check] : kCases) {
    Run(set);
    EXPECT_TRUE(Eval<bool>(check)) << set;
  }
}

// A quad tag keeps room of a known size: 64 pixels of the tier, 40 units on the screen.
TEST_F(TextExtends, VerticesStandWhereTheGeneratorPutThemShrunkByUpScale) {
  Start();
  // Positions are in the canvas's units, so doubling the scale factor must not move them. The
  // corners run upper left, upper right, lower right, lower left: from (-50, 25), the upper left
  // of the 100 by 50 rectangle, 40 units lead to -10 across and -15 down.
  for (const float canvasScale : {1.0F, 2.0F}) {
    Run("canvas.scaleFactor = " + std::to_string(canvasScale) +
        "; quad = Label('<quad size=64 width=1/>')");
    Step();
    EXPECT_THAT(Corners("quad"), ElementsAre(IsNear({-50, 25, 0}), IsNear({-10, 25, 0}),
                                             IsNear({-10, -15, 0}), IsNear({-50, -15, 0})))
        << canvasScale;
  }
}

TEST_F(TextExtends, EachCornerTakesItsGradientColourAndTheTextsAlpha) {
  Start();
  // The setter takes upper left, upper right, lower left, lower right, whereas the mesh goes round
  // the quad. That is why yellow, the fourth argument, is expected third. The gradient's own alpha
  // of 0 is replaced by the text's 0.5, not multiplied with it.
  Run(R"(quad = Label('<quad size=64 width=1/>')
         quad.color = Engine.Color(1, 1, 1, 0.5)
         local C = Engine.Color
         quad:SetGradientColor(C(1, 0, 0, 0), C(0, 1, 0, 0), C(0, 0, 1, 0), C(1, 1, 0, 0)))");
  Step();
  const Color kHalf[] = {{1, 0, 0, 0.5F}, {0, 1, 0, 0.5F}, {1, 1, 0, 0.5F}, {0, 0, 1, 0.5F}};
  const auto colours = [&] {
    std::vector<Color> found;
    for (const UIVertex& vertex : Mesh("quad").first(4)) found.push_back(vertex.color);
    return found;
  };
  EXPECT_THAT(colours(), ElementsAre(IsColor(kHalf[0]), IsColor(kHalf[1]), IsColor(kHalf[2]),
                                     IsColor(kHalf[3])));

  // Reversing waits for a rebuild; then the quad starts at its lower left corner, so that it is
  // split from there to the upper right.
  const std::vector<Vector3> upright = Corners("quad");
  Run("quad.enableReverseTriangle = true; quad.m_TopLeftColor = Engine.Color(0, 0, 0, 1)");
  Step();
  // Neither of the two assignments marks the vertices dirty, so the Step before this leaves the
  // old mesh standing.
  EXPECT_EQ(Corners("quad"), upright);
  Run("quad:SetVerticesDirty()");
  Step();
  // Reversed, the order is lower left, upper left, upper right, lower right. The colours move
  // along with their corners, and the new black gets the text's alpha instead of its own.
  EXPECT_THAT(Corners("quad"), ElementsAre(upright[3], upright[0], upright[1], upright[2]));
  EXPECT_THAT(colours(), ElementsAre(IsColor(kHalf[3]), IsColor({0, 0, 0, 0.5F}), IsColor(kHalf[1]),
                                     IsColor(kHalf[2])));
}

TEST_F(TextExtends, UnparsableGradientTextsKeepTheCornersButSwitchTheGradientOn) {
  Start();
  // One bad colour rejects the whole second call: '#123456' could be parsed, yet the upper left
  // corner stays red. The switch is turned on all the same.
  Run(R"(text = Label('x')
         text:SetGradientColor('red', '#00ff00', 'blue', 'white')
         text.enableGradientColor = false
         text:SetGradientColor('#123456', 'nonsense', 'black', 'black'))");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("梯度颜色设定有问题!!!")));
  EXPECT_TRUE(Eval<bool>("text.enableGradientColor"));
  EXPECT_TRUE(
      Eval<bool>("text.m_TopLeftColor == Engine.Color(1, 0, 0, 1) and "
                 "text.m_TopRightColor == Engine.Color(0, 1, 0, 1) and "
                 "text.m_BottomRightColor == Engine.Color(1, 1, 1, 1)"));
}

TEST_F(TextExtends, AFilterDropsVerticesAndAGlyphWithoutItsLastIsNotDrawn) {
  Start();
  // The text is built in C++ because the filter is a member that FilteredText makes public.
  auto& text = SceneObject::Create("filtered").AddComponent<FilteredText>();
  text.GetTransform().SetParent(&Eval<Canvas*>("canvas")->GetTransform(), false);
  text.SetText(u"AB");
  std::vector<int> asked;
  // Returning true keeps a vertex. This filter drops the fourth of every glyph, and since a quad
  // is added when its fourth vertex arrives, the mesh stays empty although all eight vertices were
  // asked about.
  text.vertexInvalidAction = [&asked](int vertex) {
    asked.push_back(vertex);
    return vertex % 4 != 3;
  };
  Step();
  EXPECT_THAT(asked, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(text.GetCanvasRenderer().GetMesh().VertexCount(), 0);

  // A dropped vertex leaves the one before it in its slot.
  text.vertexInvalidAction = [](int vertex) { return vertex != 5; };
  text.SetVerticesDirty();
  Step();
  const auto mesh = text.GetCanvasRenderer().GetMesh().Vertices();
  ASSERT_THAT(mesh, SizeIs(8));
  // Vertex 5 is the second corner of B, so its slot still holds the second corner of A, which is
  // vertex 1. The next line shows that the rest of B did move on.
  EXPECT_EQ(mesh[5].position, mesh[1].position);
  EXPECT_NE(mesh[4].position, mesh[0].position);
}

TEST_F(TextExtends, ShadowAndOutlineComeAndGoWithTheirSwitches) {
  Start();
  // The outline is added by hand before any switch is touched, to see whether the shadow switch
  // mistakes it for its own component.
  Run(R"(text = Label('x')
         text.sceneObject:AddComponent(Engine.UI.Outline)
         text.supportShadow = true
         function Count(type) return #text:GetComponents(type) end)");
  // The outline is a kind of shadow, but not the one wanted.
  EXPECT_EQ(Eval<int>("Count(Engine.UI.Shadow)"), 2);
  Run("text.supportShadow = false");
  // The one left is the outline: switching the shadow off must remove the plain shadow and spare
  // the derived type.
  EXPECT_EQ(Eval<int>("Count(Engine.UI.Shadow)"), 1);

  // Switching the outline on adopts the component that is already there, so the count of outlines
  // stays 1. Setting shadow parameters turns the shadow on by itself; the new shadow comes after
  // the outline, hence index 2.
  Run(R"(text.supportOutline = true
         text:SetShadowParam(Engine.Color(0, 0, 1, 1), V2(2, -2), false)
         shadow = text:GetComponents(Engine.UI.Shadow)[2])");
  EXPECT_TRUE(Eval<bool>("text.supportShadow and Count(Engine.UI.Outline) == 1"));
  EXPECT_TRUE(
      Eval<bool>("shadow.effectDistance == V2(2, -2) and not shadow.useGraphicAlpha and "
                 "shadow.effectColor == Engine.Color(0, 0, 1, 1)"));

  // A shadow that sits on another object is ignored without an error, one on the text's own object
  // is adopted and turns the switch on, and nil raises an error.
  Run(R"(other = Label('y')
         other:SetShadowComponent(shadow)
         assert(not other.supportShadow)
         own = other.sceneObject:AddComponent(Engine.UI.Shadow)
         other:SetShadowComponent(own))");
  EXPECT_TRUE(Eval<bool>("other.supportShadow and #other:GetComponents(Engine.UI.Shadow) == 1"));
  EXPECT_THAT(ErrorOf("other:SetShadowComponent(nil)"), Not(IsEmpty()));
}

TEST_F(TextExtends, CustomBoldIsAnOutlineInTheColourOfTheMoment) {
  Start();
  // The outline copies the colour when bold is switched on, so it stays red after the text turns
  // blue, with an alpha of 0.5.
  Run(R"(text = Label('x')
         text.color = Engine.Color(1, 0, 0, 1)
         text.enableCustomBold = true
         text.color = Engine.Color(0, 0, 1, 1)
         outline = text:GetComponent(Engine.UI.Outline))");
  EXPECT_TRUE(
      Eval<bool>("text.supportOutline and outline.effectColor == Engine.Color(1, 0, 0, 0.5) and "
                 "outline.effectDistance == V2(0.3, -0.3)"));
  Run("text.enableCustomBold = false");
  EXPECT_TRUE(
      Eval<bool>("not text.supportOutline and text:GetComponent(Engine.UI.Outline) == nil"));
}

TEST_F(TextExtends, AGradientRunsDownTheGlyphs) {
  Start();
  Run(R"(text = Label('■', 200, 100)
         text.fontSizeType, text.realFontSize = 0, 80
         text.alignment = Engine.TextAnchor.MiddleCenter
         text:SetGradientColor('red', 'red', 'blue', 'blue'))");
  const Image picture = NextFrame();
  std::vector<Color> column;
  // Rows count from the bottom, so the scan starts at the top of the glyph. Between red and blue
  // the two channels add up to about 1 everywhere, and the threshold on their sum drops the
  // background but keeps the whole blend.
  for (int y = picture.height - 1; y >= 0; --y) {
    const Color pixel = picture.GetPixel(100, y);
    if (pixel.r + pixel.b > 0.9F) column.push_back(pixel);
  }
  ASSERT_GT(column.size(), 20U);
  // Sampling a tenth in from either end keeps clear of smoothed edges: in a column of 50 pixels
  // these are entries 5 and 45.
  const Color top = column[column.size() / 10];
  const Color bottom = column[column.size() * 9 / 10];
  EXPECT_GT(top.r, 0.8F);
  EXPECT_LT(top.b, 0.2F);
  EXPECT_GT(bottom.b, 0.8F);
  EXPECT_LT(bottom.r, 0.2F);
}

TEST_F(TextExtends, AnOutlineRingsTheGlyphs) {
  Start();
  Run(R"(text = Label('■', 200, 100)
         text.fontSizeType, text.realFontSize = 0, 60
         text.alignment = Engine.TextAnchor.MiddleCenter
         text.color = Engine.Color(1, 1, 0, 1)
         text:SetOutlineParam(Engine.Color(0, 0, 1, 1), V2(4, -4), true))");
  const Image picture = NextFrame();
  int left = 0;
  while (left < picture.width && picture.GetPixel(left, 50).b < 0.9F) ++left;
  ASSERT_LT(left, 100);
  // The ring is 4 pixels wide: one pixel further in is still outline, while 12 further in is past
  // it and inside the glyph.
  EXPECT_THAT(picture.GetPixel(left + 1, 50), IsColor(kBlue));
  EXPECT_THAT(picture.GetPixel(left + 12, 50), IsColor({1, 1, 0, 1}));
}

TEST_F(TextExtends, VerticalTextRunsDownTheRightEdgeOfItsRectangle) {
  Start({{"column", R"("m_ShowMode": 1, "text": "■■", "m_FontSizeType": 0)"}});
  Run("column.transform.sizeDelta = V2(40, 100)");
  const Image picture = NextFrame();
  // One bright pixel is enough for a cell to count as inked, so the check does not depend on the
  // glyph's exact shape or on smoothing.
  const auto inked = [&](int left, int bottom) {
    for (int x = left; x < left + 20; ++x) {
      for (int y = bottom; y < bottom + 20; ++y) {
        if (picture.GetPixel(x, y).r > 0.9F) return true;
      }
    }
    return false;
  };
  // The rectangle spans x 80 to 120 and the whole height; cells are 20 square.
  EXPECT_TRUE(inked(100, 80));
  EXPECT_TRUE(inked(100, 60));
  EXPECT_FALSE(inked(80, 80));
  EXPECT_FALSE(inked(100, 40));
}

// Worked example: three rows fit 70 (a fourth would end at 80), so the columns hold 3 and 2.
TEST_F(TextExtends, VerticalCellsRunDownAndThenToTheLeft) {
  Start({{"column", R"("m_ShowMode": 1, "text": "一二三四五AB，")"}});
  Run("column.transform.sizeDelta = V2(40, 70)");
  Step();
  const auto centre = [&](int glyph) {
    const auto corners = Corners("column", glyph);
    return (corners[0] + corners[2]) / 2.0F;
  };
  // The rectangle's top is at 35, so the rows of 20 are centred at 25, 5 and -15. Glyph 3 opens
  // the second column and is back at 25.
  EXPECT_NEAR(centre(0).y, 25, 1e-4);
  EXPECT_NEAR(centre(1).y, 5, 1e-4);
  EXPECT_NEAR(centre(3).y, 25, 1e-4);
  EXPECT_NEAR(centre(4).y, 5, 1e-4);
  // A letter and the full-width comma are centred in their cells; ideographs keep their offset
  // across the line that they were generated in, measured from the cell's left edge.
  EXPECT_THAT(centre(5), IsNear({-10, -15, 0}));
  // The second column ended with A, so B opens a third. Its centre at x -30 lies outside the
  // rectangle, whose left edge is at -20: columns run on to the left and are not cut off.
  EXPECT_THAT(centre(6), IsNear({-30, 25, 0}));
  EXPECT_THAT(centre(7), IsNear({-30, 5, 0}));
  TextExtend& column = TextOf("column");
  // Glyph 3 starts at vertex 12. The generator works in enlarged pixels, so both scales are
  // divided out before the comparison with the mesh, where the second column's left edge is at
  // -20.
  const float generated = column.CachedTextGenerator().Vertices()[12].position.x /
                          column.PixelsPerUnit() / column.UpScale();
  EXPECT_NEAR(Corners("column", 3)[0].x, generated - 20, 1e-4);
  // Three columns of 20 give the width, although the rectangle is 40 wide; the height is simply
  // the rectangle's.
  EXPECT_EQ(column.PreferredWidth(), 60);
  EXPECT_EQ(column.PreferredHeight(), 70);
}

TEST_F(TextExtends, TheVerticalModeCountsItsColumnsWithoutAMesh) {
  Start({{"column", R"("m_ShowMode": 1)"}});
  // The order of the cases matters: the second expects the 2 columns that the first one left
  // behind. The doubled backslashes reach Lua as escapes, which turns them into real line breaks
  // and tabs.
  const struct {
    const char* text;
    int height;
    int columns;
  } kCases[] = {
      {"一二三四五", 70, 2},
      {"一", 10, 2},  // lower than a cell: the count of the last layout stays
      {"AB\\nC", 200, 2},
      {"一二三\\n四", 70, 2},  // the line break after a full column is swallowed
      {"一二 \\n四", 70, 3},   // but not after a space that filled it
      {"A\\tB", 200, 1},       // a tab takes no cell
      {"", 200, 0},
  };
  for (const auto& [text, height, columns] : kCases) {
    // The layout is called directly and no frame is stepped, so the counts cannot come from a
    // generated mesh.
    Run(std::string("column.text = '") + text + "'; column.transform.sizeDelta = V2(40, " +
        std::to_string(height) + "); column:VerticalModeUpdateLayout()");
    EXPECT_EQ(Eval<int>("column.preferredWidth"), 20 * columns) << text;
    EXPECT_EQ(Eval<int>("column.preferredHeight"), height) << text;
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("不支持制表符这种高级东西！！！")));
}

TEST_F(TextExtends, ARealSizeOfNothingAndAnEmptyTextDrawNothing) {
  Start({{"column", R"("m_ShowMode": 1, "m_RealFontSize": 0, "text": "你好")"}});
  Run("text, empty = Label('你好'), Label(''); text.realFontSize = 0");
  Step();
  EXPECT_THAT(Mesh("text"), IsEmpty());
  EXPECT_THAT(Mesh("column"), IsEmpty());
  EXPECT_THAT(Mesh("empty"), IsEmpty());
  // With a real size of 0 the ratio would be 32 / 0. It is held at 0 instead, and the preferred
  // sizes are 0 too, not infinite or undefined.
  EXPECT_EQ(Eval<float>("text.UpScale"), 0);
  EXPECT_EQ(Eval<float>("text.preferredWidth + text.preferredHeight"), 0);
}

// Chat lines come from other players.
TEST_F(TextExtends, RandomMarkupAndBrokenTextLeaveEveryVertexInPlace) {
  Start({{"vertical", R"("m_ShowMode": 1, "m_GradientColor": true)"}});
  Run("normal = Label(''); normal.supportOutline = true");
  Run("vertical.transform.sizeDelta = V2(100, 100)");
  // The pieces mix whole, unclosed and stray tags with halves of surrogate pairs, a character
  // outside the basic plane, a control character and a zero-width space, so that tag parsing and
  // glyph counting meet in odd places.
  constexpr std::u16string_view kPieces[] = {
      u"<b>",    u"</b>",   u"<color=red>", u"<size=99>", u"<quad size=5", u"/>",   u"<",
      u">",      u"\n",     u" ",           u"\t",        u"你",           u"A",    u"，",
      u"\xD800", u"\xDC00", u"\U0001F600",  u"</color>",  u"<i>",          u"\x7F", u"\u200B"};
  // The fixed seed lets a failing round be run again.
  std::mt19937 random(8);
  const auto below = [&random](int limit) {
    return std::uniform_int_distribution<int>(0, limit - 1)(random);
  };
  for (int round = 0; round < 200; ++round) {
    std::u16string text;
    for (int piece = below(40); piece > 0; --piece) text += kPieces[below(std::size(kPieces))];
    for (const char* name : {"normal", "vertical"}) TextOf(name).SetText(text);
    // The real size ranges from 0 to 39, so some rounds also go through the case where nothing is
    // drawn.
    TextOf("vertical").SetRealFontSize(below(40));
    TextOf("normal").SetEnableReverseTriangle(round % 2 == 0);
    Step();
    for (const char* name : {"normal", "vertical"}) {
      for (const UIVertex& vertex : Mesh(name)) {
        ASSERT_TRUE(IsFinite(vertex.position)) << name << " " << round;
      }
      // Four copies go behind the outlined text.
      ASSERT_LE(Mesh(name).size(), 5 * 4 * text.size());
    }
  }
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("不支持制表符这种高级东西！！！")));

  // Glyphs beyond the largest size are drawn at it. Each costs milliseconds, so once only.
  TextOf("normal").SetText(u"<size=999>你A</size>");
  Step();
  EXPECT_THAT(Mesh("normal"), Not(IsEmpty()));
  for (const UIVertex& vertex : Mesh("normal")) ASSERT_TRUE(IsFinite(vertex.position));

  // The random rounds may have left the real size at 0, which would draw nothing and fail the last
  // check. The raw string leaves the escapes to Lua, which makes bytes of them that are not valid
  // UTF-8; everything after "ab" has to arrive as replacement characters.
  Run(R"(vertical.realFontSize = 20
         normal.text = 'ab\xff\xfe\xc0\x80\xed\xa0\x80'
         vertical.text = normal.text)");
  Step();
  EXPECT_THAT(TextOf("normal").GetText().substr(2), Each(u'\uFFFD'));
  EXPECT_THAT(Mesh("vertical"), Not(IsEmpty()));
}

}  // namespace
}  // namespace kv

/*
 * Lays out text with the default font and checks line breaks, quads, tags, alignment and cut-off.
 * The fixture holds one generator and one set of settings. LinesOf and ShapesOf populate the
 * generator and turn its result into strings, so a direct read after them sees the text of the
 * last call.
 */
#include "engine/text/text_generator.h"

#include "engine/base/unicode.h"
#include "engine/text/font.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

using testing::ElementsAre;

class TextLayout : public Engine {
 protected:
  std::vector<std::string> LinesOf(const std::u16string& text) {
    generator.Populate(text, settings);
    std::vector<std::string> lines;
    int end = generator.VisibleCharacterCount();
    // A line knows only its first character, so the walk goes from the last line to the first:
    // each line ends where the one after it begins.
    for (auto line = generator.Lines().rbegin(); line != generator.Lines().rend(); ++line) {
      const int first = line->firstCharacter;
      lines.insert(lines.begin(), ToUtf8(text.substr(first, end - first)));
      end = first;
    }
    return lines;
  }

  // One mark for each unit: '#' for a quad with an area, '.' for one without.
  std::string ShapesOf(std::u16string_view text) {
    generator.Populate(text, settings);
    std::string shapes;
    for (std::size_t i = 0; i < generator.Vertices().size() / 4; ++i) {
      shapes += SizeOf(i) == Vector2(0, 0) ? '.' : '#';
    }
    return shapes;
  }

  const TextVertex& Corner(std::size_t character, std::size_t corner = 0) const {
    return generator.Vertices()[character * 4 + corner];
  }
  Vector2 SizeOf(std::size_t i) const { return Corner(i, 1).position - Corner(i, 3).position; }
  float WidthOf(std::u16string_view text) { return generator.GetPreferredWidth(text, settings); }

  TextGenerator generator;
  TextGenerationSettings settings{
      .font = Font::Default(), .fontSize = 20, .generationExtents = {1000, 1000}};
};

TEST_F(TextLayout, LatinWrapsAtWordsAndChineseAnywhere) {
  settings.generationExtents.x = WidthOf(u"one two");
  // The two spaces go past the edge without causing a break, since only the words have to fit.
  EXPECT_THAT(LinesOf(u"one two  six\n\nten"), ElementsAre("one two  ", "six\n", "\n", "ten"));
  // Tags inside a word give no place to break, so the word moves to the next line whole.
  EXPECT_THAT(LinesOf(u"one t<i>wel</i>ve"), ElementsAre("one ", "t<i>wel</i>ve"));
  EXPECT_THAT(LinesOf(u"a one\u00A0two"), ElementsAre("a ", "one\u00A0two"));
  // Room for three characters of 20. After the fourth the Latin word no longer fits, and the
  // closing line break opens an empty line.
  settings.generationExtents.x = 60;
  EXPECT_THAT(LinesOf(u"你好世界word\n"), ElementsAre("你好世", "界", "word\n", ""));
  settings.generationExtents.x = 0;
  // Without any width a line still takes one character, and a surrogate pair stays together.
  EXPECT_THAT(LinesOf(u"a\U0001F600b"), ElementsAre("a", "\U0001F600", "b"));
  EXPECT_THAT(LinesOf(u""), ElementsAre(""));
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_THAT(LinesOf(u"one two"), ElementsAre("one two"));
}

TEST_F(TextLayout, EveryUnitHasAQuadAndMarkupShowsNothing) {
  // Each string has one mark more than the text has units, for the position after the end. Tags
  // that cannot be read are shown as text, and an emoji has its shape on the first of its two
  // units.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"", "."},
      {u"a 中\r\n", "#.#..."},
      {u"<b>a</b>", "...#....."},
      {u"<<i>a", "#...#."},
      {u"</b>", "####."},
      {u"<size=x>", "########."},
      {u"<color=#12>", "###########."},
      {u"\U0001F600", "#.."},
      {{0xDC00, 'a', 0xD800}, "###."},
  };
  for (const auto& [text, shapes] : cases) EXPECT_EQ(ShapesOf(text), shapes) << ToUtf8(text);
  settings.richText = false;
  EXPECT_EQ(ShapesOf(u"<b>"), "###.");
}

TEST_F(TextLayout, TagsNestAndAreCapped) {
  settings.color = {0, 0, 1, 0.5};
  const std::u16string text = u"<color=Red>A<color=#00ff00>B</color>C</color>D";
  generator.Populate(text, settings);
  // The tag replaces the colour, while the half alpha of the settings still applies. A closing tag
  // returns to the colour around it, so C is red again.
  EXPECT_THAT(Corner(text.find('A')).color, IsColor({1, 0, 0, 0.5}));
  EXPECT_THAT(Corner(text.find('B')).color, IsColor({0, 1, 0, 0.5}));
  EXPECT_THAT(Corner(text.find('C')).color, IsColor({1, 0, 0, 0.5}));
  EXPECT_THAT(Corner(text.find('D')).color, IsColor(settings.color));

  EXPECT_EQ(WidthOf(u"<size=40>中</size>中"), 60);
  EXPECT_EQ(WidthOf(u"<size=99999999999>中"), Font::kMaxSize);
  generator.Populate(u"l<b>l</b><i>l", settings);
  // Units are counted with the tags, so 4 is the bold letter and 12 the slanted one.
  EXPECT_GT(SizeOf(4).x, SizeOf(0).x);
  EXPECT_GT(SizeOf(12).x, SizeOf(0).x);

  // Quadratic work would not end.
  EXPECT_GT(WidthOf(std::u16string(500'000, '<')), 0);
}

TEST_F(TextLayout, AQuadTagKeepsRoomOnTheBaseline) {
  // At scale 2 the character is 40 wide and the quad 65 high and 130 wide, so it ends at 40 + 130
  // = 170. The tag has 28 units, which makes the next character number 29.
  settings.scaleFactor = 2;
  generator.Populate(u"中<quad size=32.5 width=2.00/>中", settings);
  const float top = generator.Lines()[0].top;
  EXPECT_EQ(Corner(1, 0).position, Vector2(40, top));
  EXPECT_EQ(Corner(1, 2).position, Vector2(170, top - 65));
  EXPECT_EQ(generator.Characters()[29].cursorPosition, Vector2(170, top));
  EXPECT_GT(generator.Lines()[0].height, 65);
}

TEST_F(TextLayout, LinesAreAlignedSpacedAndCutOff) {
  const float height = generator.GetPreferredHeight(u"中", settings);
  settings.generationExtents = {100, 100};
  settings.pivot = {0.5, 0.5};
  settings.lineSpacing = 2;
  settings.textAnchor = TextAnchor::LowerRight;
  generator.Populate(u"中中\n中", settings);
  // The box runs from -50 to 50 both ways. Two characters of 20 that end at 50 start at 10. The
  // last line stands on the bottom with its top at height - 50, and the first is two heights above
  // it.
  EXPECT_EQ(generator.Characters()[0].cursorPosition, Vector2(10, 3 * height - 50));
  EXPECT_EQ(generator.Characters()[3].cursorPosition, Vector2(30, height - 50));
  EXPECT_EQ(generator.Characters()[4].cursorPosition.x, 50);

  settings.textAnchor = TextAnchor::UpperCenter;
  // At double spacing the third line would end five heights down, beyond the 100 of the box, so it
  // is cut off. The 4 visible characters are two lines with their breaks.
  EXPECT_EQ(ShapesOf(u"中\n中\n中"), "#.#...");
  EXPECT_EQ(generator.Characters()[0].cursorPosition, Vector2(-10, 50));
  EXPECT_EQ(generator.VisibleCharacterCount(), 4);
  EXPECT_EQ(generator.GetPreferredHeight(u"中\n中\n中", settings), 5 * height);
  settings.generationExtents.y = 0;
  // The first line is shown even when the box has no height.
  EXPECT_EQ(ShapesOf(u"中\n中"), "#...");
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(ShapesOf(u"中\n中"), "#.#.");
}

}  // namespace
}  // namespace kv

// Where the caret and the highlight are drawn, read from the screen's pixels, at an UpScale of 1.6.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/base/unicode.h"
#include "engine/graphics/gpu.h"
#include "input_field_fixture.h"

namespace kv {
namespace {

// A column range of the screen, both ends included.
struct Columns {
  int left = 0, right = -1;
};

// The label's ink is black on the field's white, the caret red and the highlight green, under it.
bool IsInk(Color c) { return c.r < 0.6F && c.g < 0.6F && c.b < 0.6F; }
bool IsCaret(Color c) { return c.r > 0.5F && c.g < 0.3F && c.b < 0.3F; }
bool IsHighlight(Color c) { return c.g > 0.5F && c.r < 0.3F && c.b < 0.3F; }

class FieldPixels : public InputFields {
 protected:
  void SetUp() override {
    InputFields::SetUp();
    Run(R"(field.customCaretColor, field.caretColor = true, Engine.Color(1, 0, 0, 1)
           field.selectionColor, field.caretBlinkRate = Engine.Color(0, 1, 0, 1), 0)");
  }

  void TearDown() override {
    if (HasFailure()) {
      const auto* test = testing::UnitTest::GetInstance()->current_test_info();
      const std::filesystem::path path =
          std::filesystem::temp_directory_path() / fmt::format("{}.png", test->name());
      const Bytes png = EncodePng(shot_);
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()),
                 static_cast<std::streamsize>(png.size()));
      fmt::print(stderr, "what the screen showed: {}\n", path.string());
    }
    InputFields::TearDown();
  }

  Rect area_{100, 130, 200, 40};  // the field's, on the screen

  // Draws a frame and keeps what it showed.
  void Shoot() {
    Step();
    shot_ = Gpu::ReadPixels(nullptr);
  }

  // The ink of each shown character, line by line from the top; a space has none. Each character
  // that is not a space must have ink of its own, apart from its neighbours'.
  struct Line {
    std::pair<int, int> rows;  // top, bottom
    std::vector<Columns> glyphs;
  };
  std::vector<Line> Lines(std::string_view shown) const {
    std::vector<Line> lines;
    const std::vector<std::pair<int, int>> bands = InkRows();
    std::size_t band = 0;
    for (const std::u16string& text : Split(ToUtf16(shown))) {
      if (band == bands.size()) break;
      Line& line = lines.emplace_back(Line{bands[band++], {}});
      const std::vector<Columns> ink = Runs(line.rows, IsInk);
      std::size_t next = 0;
      for (const char16_t c : text) {
        line.glyphs.push_back(c == u' ' || next == ink.size() ? Columns{} : ink[next++]);
      }
      EXPECT_EQ(next, ink.size()) << "glyphs that touch in " << ToUtf8(text);
    }
    EXPECT_EQ(lines.size(), bands.size());
    return lines;
  }

  // The caret's columns on the line.
  std::vector<Columns> CaretOn(const Line& line) const { return Runs(Around(line), IsCaret); }
  std::vector<Columns> HighlightOn(const Line& line) const {
    return Runs(Around(line), IsHighlight);
  }

  // The caret stands between the ink of the glyphs on either side.
  void ExpectCaretBetween(const Line& line, int after) const {
    const std::vector<Columns> caret = CaretOn(line);
    ASSERT_EQ(caret.size(), 1U);
    EXPECT_GE(caret[0].left, line.glyphs[after - 1].right - 1);
    EXPECT_LE(caret[0].right, line.glyphs[after].left + 1);
  }

  // The highlight spans the ink of the glyphs from `first` to `last`, within a pixel or two, and
  // reaches none of their neighbours' ink.
  void ExpectHighlightOver(const Line& line, int first, int last) const {
    const std::vector<Columns> highlight = HighlightOn(line);
    ASSERT_EQ(highlight.size(), 1U);
    const Columns& over = highlight[0];
    EXPECT_NEAR(over.left, line.glyphs[first].left, 2);
    EXPECT_NEAR(over.right, line.glyphs[last].right, 2);
    if (first > 0) {
      EXPECT_GE(over.left, line.glyphs[first - 1].right);
    }
    if (last + 1 < static_cast<int>(line.glyphs.size())) {
      EXPECT_LE(over.right, line.glyphs[last + 1].left);
    }
  }

 private:
  static std::vector<std::u16string> Split(const std::u16string& text) {
    std::vector<std::u16string> lines(1);
    for (const char16_t c : text) {
      if (c == u'\n') {
        lines.emplace_back();
      } else {
        lines.back() += c;
      }
    }
    return lines;
  }

  // The rows of a line's ink and two more on each side, where no ink hides the caret or the
  // highlight beneath it.
  static std::pair<int, int> Around(const Line& line) {
    return {line.rows.first + 2, line.rows.second - 2};
  }

  // The rows of each line of ink, from the top of the screen down.
  std::vector<std::pair<int, int>> InkRows() const {
    std::vector<std::pair<int, int>> bands;
    for (int y = Top(); y >= Bottom(); --y) {
      bool any = false;
      for (int x = Left(); x <= Right() && !any; ++x) any = IsInk(shot_.GetPixel(x, y));
      if (any && (bands.empty() || bands.back().second != y + 1)) bands.emplace_back(y, y);
      if (any) bands.back().second = y;
    }
    return bands;
  }

  // The runs of columns within the rows [bottom, top] where some pixel passes the test.
  std::vector<Columns> Runs(std::pair<int, int> rows, bool (*test)(Color)) const {
    std::vector<Columns> runs;
    for (int x = Left(); x <= Right(); ++x) {
      bool any = false;
      for (int y = rows.second; y <= rows.first && !any; ++y) any = test(shot_.GetPixel(x, y));
      if (!any) continue;
      if (runs.empty() || runs.back().right != x - 1) runs.push_back({x, x});
      runs.back().right = x;
    }
    return runs;
  }

  int Left() const { return static_cast<int>(area_.x); }
  int Right() const { return static_cast<int>(area_.Max().x) - 1; }
  int Bottom() const { return static_cast<int>(area_.y); }
  int Top() const { return static_cast<int>(area_.Max().y) - 1; }

  Image shot_ = Image::Filled(1, 1, kWhite);
};

// The text holds no letter that rises or falls beyond the others, so its lines stand apart.
TEST_F(FieldPixels, InAScrolledLineTheCaretAndTheHighlightSitOnTheirGlyphs) {
  const std::u16string text = u"anemones on a sunnier ocean came across canoes";
  Run(fmt::format("field.text = {:?}", ToUtf8(text)));
  Focus();
  Press(KeyCode::End);
  ASSERT_EQ(Eval<float>("label.UpScale"), 1.6F);
  const std::string shown = Shown();
  const int start = static_cast<int>(text.size() - ToUtf16(shown).size());
  ASSERT_GT(start, 0) << "scrolled";
  const int canoes = static_cast<int>(text.rfind(u"canoes")) - start;

  // Between its n and its o.
  Run(fmt::format("field.caretPosition = {} field:ForceLabelUpdate()", start + canoes + 3));
  Shoot();
  ASSERT_EQ(Shown(), shown);
  std::vector<Line> lines = Lines(shown);
  ASSERT_EQ(lines.size(), 1U);
  ExpectCaretBetween(lines[0], canoes + 3);
  EXPECT_THAT(HighlightOn(lines[0]), testing::IsEmpty());

  // From its a to the caret: a and n.
  Run(fmt::format("field.selectionAnchorPosition = {} field:ForceLabelUpdate()",
                  start + canoes + 1));
  Shoot();
  lines = Lines(shown);
  ASSERT_EQ(lines.size(), 1U);
  ExpectHighlightOver(lines[0], canoes + 1, canoes + 2);
  EXPECT_THAT(CaretOn(lines[0]), testing::IsEmpty());
}

// Scrolled down to its last three lines, of which the field shows "came across", "more canoes"
// and "now".
TEST_F(FieldPixels, InAMultiLineFieldTheCaretAndTheHighlightSitOnTheirGlyphs) {
  const std::u16string text = u"anemones\nsunnier oceans\ncame across\nmore canoes\nnow";
  Run("field.lineType = 2 field.transform.sizeDelta = V2(200, 80) "
      "label.transform.sizeDelta = V2(200, 80) " +
      fmt::format("field.text = {:?}", ToUtf8(text)));
  area_ = {100, 110, 200, 80};
  Focus();
  Press(KeyCode::End);
  const int came = static_cast<int>(text.find(u"came"));
  const int more = static_cast<int>(text.find(u"more"));
  ASSERT_EQ(Shown(), "came across\nmore canoes\nnow");

  // On the second line shown, between the n and the o of canoes.
  Run(fmt::format("field.caretPosition = {} field:ForceLabelUpdate()", more + 8));
  Shoot();
  std::vector<Line> lines = Lines(Shown());
  ASSERT_EQ(lines.size(), 3U);
  ExpectCaretBetween(lines[1], 8);
  EXPECT_THAT(CaretOn(lines[0]), testing::IsEmpty());
  EXPECT_THAT(CaretOn(lines[2]), testing::IsEmpty());

  // From the c of across to the end of its line, and on from the start of the next to its r.
  Run(
      fmt::format("field.selectionAnchorPosition, field.selectionFocusPosition = {}, {} "
                  "field:ForceLabelUpdate()",
                  came + 6, more + 3));
  Shoot();
  lines = Lines(Shown());
  ASSERT_EQ(lines.size(), 3U);
  ExpectHighlightOver(lines[0], 6, 10);
  ExpectHighlightOver(lines[1], 0, 2);
  EXPECT_THAT(HighlightOn(lines[2]), testing::IsEmpty());
}

}  // namespace
}  // namespace kv

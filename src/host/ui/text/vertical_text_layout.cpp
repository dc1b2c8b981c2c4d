/*
 * Works out the cell of each glyph in a vertical text and moves its quad there. UpdateLayout
 * stores the rectangle, cell size and pitches that the rest reads, so it must run before
 * ConvertToVertical; UpdatePerInfo calls it itself and moves nothing. Walk goes through the
 * characters with a current column and row, and hands glyphs to SetWordVertices when there is a
 * mesh. It ends by storing the column count, on which GetPreferredWidth rests.
 */
#include "host/ui/text/vertical_text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/base/log.h"

namespace kv {
namespace {

// Towards zero, as an integer conversion does, but into range: a huge or broken rectangle has
// no cells to count rather than undefined ones.
std::int64_t Truncated(float value) {
  // clamp would let a NaN through, and its conversion to an integer is undefined. The limit rounds
  // up to 2147483648 as a float, one more than an int holds, hence the 64-bit result.
  if (std::isnan(value)) return 0;
  constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max());
  return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

VerticalTextLayout::VerticalTextLayout(Vector2 extents, float gridSize, Vector2 pivot,
                                       float horizontalSpace, float verticalSpace) {
  UpdateLayout(extents, gridSize, pivot, horizontalSpace, verticalSpace);
}

void VerticalTextLayout::UpdateLayout(Vector2 extents, float gridSize, Vector2 pivot,
                                      float horizontalSpace, float verticalSpace) {
  this->extents = extents;
  this->gridSize = gridSize;
  this->pivot = pivot;
  this->horizontalSpace = horizontalSpace;
  this->verticalSpace = verticalSpace;
  UpdateLayout();
}

// A cell below one unit has no whole cells to fit.
void VerticalTextLayout::UpdateLayout() {
  const std::int64_t cell = Truncated(gridSize);
  // Height 100 and cell size 20.9 give 100 / 20 = 5. The row pitch plays no part here; Walk breaks
  // columns by BottomOfRow.
  verticalGridCount = cell == 0 ? 0 : static_cast<int>(Truncated(extents.y) / cell);
}

void VerticalTextLayout::UpdatePerInfo(std::u16string_view text, const TextGenerator& textGenerator,
                                       Vector2 extents, float gridSize, Vector2 pivot,
                                       float horizontalSpace, float verticalSpace) {
  UpdateLayout(extents, gridSize, pivot, horizontalSpace, verticalSpace);
  Walk(text, textGenerator, nullptr);
}

void VerticalTextLayout::ConvertToVertical(std::u16string_view text, MeshBuilder& toFill,
                                           const TextGenerator& textGenerator) {
  Walk(text, textGenerator, &toFill);
}

// The generator's lines are not used: every glyph is placed by the centre of its quad.
void VerticalTextLayout::Walk(std::u16string_view text, const TextGenerator& textGenerator,
                              MeshBuilder* toFill) {
  const float height = extents.y;
  // Not even one cell fits: the quads stay where they are, and the column count stays that of the
  // walk before.
  if (height < gridSize) return;
  const auto characters = textGenerator.Characters();
  const int count = textGenerator.VisibleCharacterCount();
  // Bounds the index for both the text and the generator's characters, whichever is shorter.
  const int known = static_cast<int>(std::min(text.size(), characters.size()));
  int column = 0;
  int row = 0;
  bool skipNext = false;
  for (int i = 0; i < std::min(count, known); ++i) {
    if (std::exchange(skipNext, false)) continue;
    const char16_t character = text[i];
    if (characters[i].width == 0 && character != '\n') continue;
    // True when this character takes the last cell of its column. With height 100, cell 20 and
    // pitch 1, row 3 is not full, as row 4 ends at exactly 100; row 4 is, as row 5 would end at
    // 120.
    const bool columnIsFull = BottomOfRow(row + 1) > height;
    if (character == '\n') {
      ++column;
      row = 0;
    } else if (character == ' ') {
      column += columnIsFull ? 1 : 0;
      row = columnIsFull ? 0 : row + 1;
    } else if (character == '\t') {
      Log::Error("不支持制表符这种高级东西！！！");
    } else {
      if (toFill) SetWordVertices(column, row, *toFill, i, character);
      if (columnIsFull) {
        ++column;
        row = 0;
        // A line break right after a full column would leave an empty one.
        skipNext = i + 1 < count && i + 1 < known && text[i + 1] == '\n';
      } else {
        ++row;
      }
    }
  }
  // A column just begun and still empty is not counted: with five rows, five glyphs end at column
  // 1, row 0 and give 1, six give 2.
  horizontalGridCount = count < 1 ? 0 : column + (row != 0 ? 1 : 0);
}

void VerticalTextLayout::SetWordVertices(int x, int y, MeshBuilder& toFill, int wordIndex,
                                         char16_t character) const {
  const auto vertices = toFill.Vertices();
  const auto first = static_cast<std::size_t>(wordIndex) * 4;
  // The negative test is needed by itself: for -1, first + 4 wraps round to 0 and would pass the
  // size check.
  if (wordIndex < 0 || first + 4 > vertices.size()) return;
  const auto quad = vertices.subspan(first, 4);
  const Vector3 topLeft = quad[0].position;
  const Vector3 bottomRight = quad[2].position;
  // Slots 0 and 2 are opposite corners in the reversed order too, so the centre comes out the
  // same.
  const Vector3 centre = (topLeft + bottomRight) / 2.0F;

  const float g = gridSize;
  const auto column = static_cast<float>(x);
  const auto row = static_cast<float>(y);
  // With extents 100 by 100, cell 20 and a central pivot, column 0, row 0 is centred at (40, 40).
  // At column pitch 1.5, column 1 lies at x = 50 - 30 - 10 = 10.
  const Vector3 target{extents.x * 0.5F - (column + 0.5F) * g - g * column * (horizontalSpace - 1) -
                           extents.x * (pivot.x - 0.5F),
                       extents.y * 0.5F - (row + 0.5F) * g - g * row * (verticalSpace - 1) -
                           extents.y * (pivot.y - 0.5F),
                       0};
  const bool keepsOffset = IsChineseCharacter(character) && !IsChineseInterpunction(character);
  // The glyph's distance from the middle of its generated line: one from 4 to 18 in a cell of 20
  // has its centre at 11 and is shifted by 1.
  const Vector3 shift{keepsOffset ? (topLeft.x + bottomRight.x - g) * 0.5F : 0, 0, 0};
  for (UIVertex& vertex : quad) vertex.position += target - centre + shift;
}

bool VerticalTextLayout::CheckChangeLine(int y) const { return extents.y < BottomOfRow(y); }

// Each product in single precision, their sum in double.
float VerticalTextLayout::BottomOfRow(int y) const {
  // Row 2 with cell 20 and pitch 1.5 ends at 60 + 40 * 0.5 = 80.
  const float cells = static_cast<float>(y + 1) * gridSize;
  const float gaps = static_cast<float>(y) * gridSize;
  return static_cast<float>(double{cells} + double{gaps} * double{verticalSpace - 1});
}

float VerticalTextLayout::GetPreferredWidth() const {
  const auto columns = static_cast<float>(horizontalGridCount);
  // Gaps lie only between columns: three of 20 at pitch 1.5 take 60 + 20 = 80.
  return columns * gridSize + gridSize * ((columns - 1) * (horizontalSpace - 1));
}

bool VerticalTextLayout::IsChineseInterpunction(char16_t character) {
  // These marks also pass IsChineseCharacter; listing them here gets them centred in their cells.
  return character == u'！' || character == u'，' || character == u'；' || character == u'？' ||
         character == u'。';
}

}  // namespace kv

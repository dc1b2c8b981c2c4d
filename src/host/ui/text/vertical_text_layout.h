// Sets a text in columns, as East Asian text is set vertically: one glyph to a square cell, cells
// from the top down and columns from right to left.
#pragma once

#include <string_view>

#include "engine/text/text_generator.h"
#include "engine/ui/graphics/mesh_builder.h"

namespace kv {

// It moves the quads that a generator made for a text one glyph wide, and keeps the grid of the
// last layout. Character i of the text, of the generator and quad i of the mesh are taken to be one
// character; a quad that is not there is left out.
class VerticalTextLayout {
 public:
  VerticalTextLayout() = default;
  // In the rectangle's own space: extents is its size, pivot its origin as shares of that.
  VerticalTextLayout(Vector2 extents, float gridSize, Vector2 pivot, float horizontalSpace,
                     float verticalSpace);

  void UpdateLayout(Vector2 extents, float gridSize, Vector2 pivot, float horizontalSpace,
                    float verticalSpace);
  void UpdateLayout();  // the whole cells that fit the height, from the values stored
  // Counts the columns without moving anything.
  void UpdatePerInfo(std::u16string_view text, const TextGenerator& textGenerator, Vector2 extents,
                     float gridSize, Vector2 pivot, float horizontalSpace, float verticalSpace);
  void ConvertToVertical(std::u16string_view text, MeshBuilder& toFill,
                         const TextGenerator& textGenerator);

  // Centres quad wordIndex in column x and row y; an ideograph keeps its offset across its line.
  void SetWordVertices(int x, int y, MeshBuilder& toFill, int wordIndex, char16_t character) const;
  // Whether a glyph in row y would reach below the rectangle.
  bool CheckChangeLine(int y) const;

  float GetPreferredWidth() const;
  float GetPreferredHeight() const { return extents.y; }

  static bool IsChineseCharacter(char16_t character) { return character >= 128; }
  static bool IsChineseInterpunction(char16_t character);  // ！，；？。

 private:
  void Walk(std::u16string_view text, const TextGenerator& textGenerator, MeshBuilder* toFill);
  // The bottom of row y, from the top, rounded as the layout always was.
  float BottomOfRow(int y) const;

  Vector2 extents{0, 0};
  float gridSize = 0;
  Vector2 pivot{0, 0};
  float horizontalSpace = 0;  // pitches, as multiples of gridSize
  float verticalSpace = 0;
  int verticalGridCount = 0;
  int horizontalGridCount = 0;  // of the last walk
};

}  // namespace kv

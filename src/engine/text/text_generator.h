// Lays a text out in a rectangle, and makes the quads of its glyphs.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/rect.h"
#include "engine/text/line_breaking.h"
#include "engine/text/markup.h"
#include "engine/text/text_generation_settings.h"

namespace kv {

struct TextVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

struct TextLine {
  int firstCharacter = 0;
  int height = 0;  // whatever the line spacing
  float top = 0;
};

struct TextCharacter {
  Vector2 cursorPosition;  // its left edge, at the top of its line
  float width = 0;
};

// Where a link is shown on one line: over its characters there, as high as the line.
struct TextLinkBox {
  std::size_t link = 0;  // in Links()
  Rect box;
};

// Results are in pixels from the pivot, y up, and good until the next call. A character is a
// 16-bit unit, mark-up included. Keep a generator, and it allocates only while it grows.
class TextGenerator {
 public:
  static constexpr std::size_t kVerticesPerCharacter = 4;

  // Without a font there are no lines, characters or vertices.
  void Populate(std::u16string_view text, const TextGenerationSettings& settings);

  // These only measure: they leave the results below, and the font's atlas, as they are.
  float GetPreferredWidth(std::u16string_view text, TextGenerationSettings settings);
  float GetPreferredHeight(std::u16string_view text, const TextGenerationSettings& settings);

  // Top left, top right, bottom right and bottom left of each character, and of the text's end.
  // They coincide where there is nothing to draw. Those of a quad tag's first character span the
  // room that it keeps free, and show nothing.
  std::span<const TextVertex> Vertices() const { return vertices_; }
  std::span<const TextCharacter> Characters() const { return characters_; }  // and the text's end
  std::span<const TextLine> Lines() const { return lines_; }   // less those that were cut off
  int VisibleCharacterCount() const { return visibleCount_; }  // in those lines
  Rect Extents() const { return extents_; }

  // Of a text on distance fields. A sprite's picture goes where its unit's quad is.
  std::span<const SpriteTag> Sprites() const { return sprites_; }
  std::span<const LinkTag> Links() const { return links_; }
  std::span<const TextLinkBox> LinkBoxes() const { return linkBoxes_; }
  // The link whose box holds the point; -1 for none.
  int FindLink(Vector2 point) const;

 private:
  // A line's place below the top of the text.
  struct Row {
    float offset = 0;
    float ascent = 0;
    float height = 0;

    float Bottom() const { return offset + height; }
  };

  void Measure(std::u16string_view text, const TextGenerationSettings& settings);
  void StackRows(const TextGenerationSettings& settings);
  void CutOffBelow(float height);
  void PlaceCharacters(TextAnchor anchor);
  void BoxLinks();
  void MakeVertices(Font& font, bool fields);

  MarkupParser parser_;
  std::vector<TextUnit> units_;  // their sizes in whole pixels
  std::vector<LineSpan> spans_;
  std::vector<Row> rows_;

  std::vector<TextVertex> vertices_;
  std::vector<TextCharacter> characters_;
  std::vector<TextLine> lines_;
  int visibleCount_ = 0;
  Rect extents_;
  std::vector<SpriteTag> sprites_;
  std::vector<LinkTag> links_;
  std::vector<TextLinkBox> linkBoxes_;
};

}  // namespace kv

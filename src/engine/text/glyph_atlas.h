// Packs the pictures of glyphs into one texture: white, with their coverage in alpha.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/rect.h"
#include "engine/text/glyph_bitmap.h"

namespace kv {

// The texture is the same object for life. Its corner at (0, 0) is always clear.
class GlyphAtlas {
 public:
  static constexpr int kFirstSide = 256;
  static constexpr int kMaxSide = 2048;
  // Clear pixels on each side of a glyph, so that filtering never reaches a neighbour.
  static constexpr int kPadding = 1;

  GlyphAtlas();

  Texture2D& GetTexture() const { return *texture_; }

  // Where it was put, in pixels; none when there is no room.
  std::optional<Rect> Add(const GlyphBitmap& bitmap);
  // Doubles the area, unless it is at its bound. Glyphs keep their pixel positions.
  bool Grow();
  void Clear();

 private:
  // A row of glyphs of about one height.
  struct Shelf {
    int bottom = 0;
    int height = 0;
    int used = 0;
  };

  Shelf* ShelfFor(int width, int height);

  Handle<Texture2D> texture_;
  std::vector<Shelf> shelves_;
};

}  // namespace kv

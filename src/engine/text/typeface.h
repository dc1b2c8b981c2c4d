// The outlines of an installed typeface. All use of FreeType and fontconfig is here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/glyph_bitmap.h"
#include "engine/text/text_style.h"

namespace kv {

// Measures are shares of the font size.
class Typeface {
 public:
  // Bold is made by thickening the outlines, which grow wider by this much.
  static constexpr float kBoldWidening = 1.0F / 24;

  // The installed typeface that is nearest to the family; throws when there is none.
  explicit Typeface(const std::string& family);
  ~Typeface();

  float Ascent() const;
  float Descent() const;  // positive

  // For a character that it lacks, the glyph that says so.
  std::uint32_t GlyphOf(char32_t codePoint) const;
  float Advance(std::uint32_t glyph) const;
  // Empty for a space, and for a glyph that cannot be read.
  GlyphBitmap Render(std::uint32_t glyph, int pixelSize, FontStyle style);
  // The distance from each pixel to the outline: 128 on it, more inside, and down to 0 at `spread`
  // pixels outside. The bitmap reaches that far beyond the outline. Empty as above.
  GlyphBitmap RenderDistanceField(std::uint32_t glyph, int pixelSize, int spread, FontStyle style);

 private:
  bool LoadOutline(std::uint32_t glyph, int pixelSize, FontStyle style);

  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace kv

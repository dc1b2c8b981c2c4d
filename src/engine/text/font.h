// A typeface with the glyphs that have been drawn from it so far.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/callback.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/typeface.h"

namespace kv {

struct Glyph {
  Rect bounds;   // from the pen on the baseline; empty when there is nothing to draw
  Rect inAtlas;  // in pixels
};

// Sizes and measures are whole pixels. The atlas grows to its bound; then it is emptied, and filled
// again by the texts that are still shown. What does not fit even so is left blank.
class Font {
 public:
  static constexpr int kMaxSize = 500;

  // Loaded at the first call. Without any installed font it logs why, and is null.
  static Font* Default();

  explicit Font(const std::string& family) : typeface_(family) {}

  float Ascent(int size) const;
  float Descent(int size) const;
  float Advance(char32_t codePoint, int size, FontStyle style);
  bool HasCharacter(char32_t codePoint);  // a glyph of its own, and not the one for what it lacks
  // Puts it into the atlas if need be, which may rebuild that.
  Glyph GetGlyph(char32_t codePoint, int size, FontStyle style);

  Texture2D& GetTexture() const { return atlas_.GetTexture(); }
  // Rises whenever the texture coordinates worked out so far become wrong.
  std::uint64_t AtlasVersion() const { return atlasVersion_; }
  Action atlasRebuilt;  // fires then

 private:
  struct Character {
    std::uint32_t glyph = 0;
    float advance = 0;  // as a share of the size
  };

  const Character& CharacterOf(char32_t codePoint);
  std::optional<Rect> Place(const GlyphBitmap& bitmap);
  bool MakeRoom();

  Typeface typeface_;
  GlyphAtlas atlas_;
  std::unordered_map<char32_t, Character> characters_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::uint64_t atlasVersion_ = 0;
  std::optional<std::int64_t> emptiedInFrame_;
  std::optional<std::int64_t> overflowedInFrame_;
};

}  // namespace kv

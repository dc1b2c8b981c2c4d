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

// Sizes and measures are whole pixels. An atlas grows to its bound; then it is emptied, and filled
// again by the texts that are still shown. What does not fit even so is left blank.
class Font {
 public:
  static constexpr int kMaxSize = 500;
  // Distance fields are drawn once, this many pixels high, and serve every size.
  static constexpr int kFieldSize = 40;
  static constexpr int kFieldSpread = 5;  // pixels of that size, on either side of an outline

  // Loaded at the first call. Without any installed font it logs why, and is null.
  static Font* Default();

  explicit Font(const std::string& family) : typeface_(family) {}

  float Ascent(int size) const;
  float Descent(int size) const;
  float Advance(char32_t codePoint, int size, FontStyle style);
  bool HasCharacter(char32_t codePoint);  // a glyph of its own, and not the one for what it lacks
  // Puts it into the atlas if need be, which may rebuild that.
  Glyph GetGlyph(char32_t codePoint, int size, FontStyle style);

  Texture2D& GetTexture() const { return bitmaps_.atlas.GetTexture(); }
  // Rises whenever the texture coordinates worked out so far become wrong.
  std::uint64_t AtlasVersion() const { return bitmaps_.version; }
  Action atlasRebuilt;  // fires then

  // The same for distance fields, in an atlas of their own. The bounds are those at kFieldSize,
  // the spread included. They cost milliseconds to draw, so each is drawn once.
  Glyph GetFieldGlyph(char32_t codePoint, FontStyle style);
  Texture2D& GetFieldTexture() const { return fields_.atlas.GetTexture(); }
  std::uint64_t FieldAtlasVersion() const { return fields_.version; }
  Action fieldAtlasRebuilt;

 private:
  struct Character {
    std::uint32_t glyph = 0;
    float advance = 0;  // as a share of the size
  };

  // An atlas with the glyphs in it, by glyph, size and style.
  struct Sheet {
    explicit Sheet(Action& rebuilt) : rebuilt(rebuilt) {}

    GlyphAtlas atlas;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::uint64_t version = 0;
    std::optional<std::int64_t> emptiedInFrame;
    std::optional<std::int64_t> overflowedInFrame;
    Action& rebuilt;
  };

  const Character& CharacterOf(char32_t codePoint);
  template <class Draw>
  Glyph GetFrom(Sheet& sheet, std::uint64_t key, const Draw& draw);
  static std::optional<Rect> Place(Sheet& sheet, const GlyphBitmap& bitmap);
  static bool MakeRoom(Sheet& sheet);

  Typeface typeface_;
  std::unordered_map<char32_t, Character> characters_;
  Sheet bitmaps_{atlasRebuilt};
  Sheet fields_{fieldAtlasRebuilt};
};

}  // namespace kv

/*
 * Measures characters and gives out their glyphs, drawing one when it is first asked for.
 * CharacterOf turns a code point into a glyph number and an advance, and GetFrom looks that glyph
 * up in a sheet or draws it and finds it a place. Plain bitmaps and distance fields have a sheet
 * each. Making room in a sheet raises its version and notifies listeners, who must then ask for
 * their glyphs again.
 */
#include "engine/text/font.h"

#include <cmath>
#include <memory>

#include "engine/base/guarded.h"
#include "engine/base/log.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr float kSpacesInTab = 4;

float Pixels(float share, int size) { return std::round(share * static_cast<float>(size)); }

// Packs the glyph into the upper 32 bits, the size above bit 2 and the style into the lowest two.
// Size 40 with style 1 gives 161 in the lower half. A negative size would spill into the glyph's
// bits.
std::uint64_t KeyOf(std::uint32_t glyph, int size, FontStyle style) {
  return std::uint64_t{glyph} << 32 | static_cast<std::uint64_t>(size) << 2 |
         (static_cast<std::uint64_t>(style) & 3);
}

}  // namespace

Font* Font::Default() {
  // Runs once. If loading throws, the null is kept and later calls do not try again.
  static const std::unique_ptr<Font> font = [] {
    std::unique_ptr<Font> loaded;
    Guarded([&] { loaded = std::make_unique<Font>(kDefaultFamily); });
    return loaded;
  }();
  return font.get();
}

float Font::Ascent(int size) const { return Pixels(typeface_.Ascent(), size); }
float Font::Descent(int size) const { return Pixels(typeface_.Descent(), size); }

float Font::Advance(char32_t codePoint, int size, FontStyle style) {
  const float widening = Has(style, FontStyle::Bold) ? Typeface::kBoldWidening : 0;
  return Pixels(CharacterOf(codePoint).advance + widening, size);
}

// Glyph 0 is the one a typeface shows for characters it lacks. Tab and no-break space are judged
// by the plain space.
bool Font::HasCharacter(char32_t codePoint) { return CharacterOf(codePoint).glyph != 0; }

const Font::Character& Font::CharacterOf(char32_t codePoint) {
  const auto [entry, isNew] = characters_.try_emplace(codePoint);
  if (isNew) {
    const bool tab = codePoint == '\t';
    const auto glyph = typeface_.GlyphOf(tab || codePoint == kNoBreakSpace ? ' ' : codePoint);
    // A tab borrows the glyph of the space and is four times as wide.
    entry->second = {glyph, typeface_.Advance(glyph) * (tab ? kSpacesInTab : 1)};
  }
  return entry->second;
}

Glyph Font::GetGlyph(char32_t codePoint, int size, FontStyle style) {
  if (size < 1 || size > kMaxSize) return {};
  const std::uint32_t index = CharacterOf(codePoint).glyph;
  return GetFrom(bitmaps_, KeyOf(index, size, style),
                 [&] { return typeface_.Render(index, size, style); });
}

Glyph Font::GetFieldGlyph(char32_t codePoint, FontStyle style) {
  const std::uint32_t index = CharacterOf(codePoint).glyph;
  return GetFrom(fields_, KeyOf(index, kFieldSize, style), [&] {
    return typeface_.RenderDistanceField(index, kFieldSize, kFieldSpread, style);
  });
}

template <class Draw>
Glyph Font::GetFrom(Sheet& sheet, std::uint64_t key, const Draw& draw) {
  if (const auto known = sheet.glyphs.find(key); known != sheet.glyphs.end()) return known->second;
  // Glyphs already in the sheet are still found above, but after an overflow no new one is drawn
  // for the rest of the frame.
  if (sheet.overflowedInFrame == Time::FrameCount()) return {};

  const GlyphBitmap bitmap = draw();
  // An empty glyph, such as a space, is remembered too, so it is not drawn again. One that found
  // no place is not remembered and gets another try in a later frame.
  if (bitmap.coverage.empty()) return sheet.glyphs[key] = {};
  const std::optional<Rect> place = Place(sheet, bitmap);
  if (!place) return {};
  // The lower edge is measured from the baseline: a top of 12 and a height of 15 put it at -3.
  const Rect bounds{static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - bitmap.height),
                    place->width, place->height};
  return sheet.glyphs[key] = {bounds, *place};
}

std::optional<Rect> Font::Place(Sheet& sheet, const GlyphBitmap& bitmap) {
  // Tries again after each growth, then once more after the atlas is emptied, and then gives up
  // for this frame.
  do {
    if (const auto place = sheet.atlas.Add(bitmap)) return place;
  } while (MakeRoom(sheet));
  // The frame number is not reset, so a sheet warns just once.
  if (!sheet.overflowedInFrame) Log::Warning("The texts need more glyphs than an atlas holds");
  sheet.overflowedInFrame = Time::FrameCount();
  return std::nullopt;
}

bool Font::MakeRoom(Sheet& sheet) {
  if (!sheet.atlas.Grow()) {
    // Once a frame at most, or texts that do not fit together would push each other out for ever.
    if (sheet.emptiedInFrame == Time::FrameCount()) return false;
    sheet.emptiedInFrame = Time::FrameCount();
    sheet.atlas.Clear();
    sheet.glyphs.clear();
  }
  ++sheet.version;
  // Comes last, so a listener that asks for glyphs at once meets the new version and the changed
  // atlas.
  sheet.rebuilt.Notify();
  return true;
}

}  // namespace kv

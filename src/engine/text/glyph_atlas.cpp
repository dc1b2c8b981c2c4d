/*
 * Glyphs are packed on shelves, rows of one height that fill from left to right and stack upwards
 * from y = 0. Add asks ShelfFor for a row with room, claims the width there and writes the
 * coverage into the texture. Without room it changes nothing and returns none, until Grow or Clear
 * makes some. The shelves stay valid through Grow because the old pixels keep their coordinates.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace kv {
namespace {

constexpr Color kClearWhite{1, 1, 1, 0};
constexpr int kShelfStep = 8;  // heights are rounded up to this, so that glyphs share shelves

}  // namespace

GlyphAtlas::GlyphAtlas()
    : texture_(MakeCounted<Texture2D>(Image::Filled(kFirstSide, kFirstSide, kClearWhite))) {
  texture_->wrapMode = WrapMode::Clamp;
}

std::optional<Rect> GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kPadding;
  Shelf* shelf = ShelfFor(width, bitmap.height + 2 * kPadding);
  if (!shelf) return std::nullopt;
  const int left = shelf->used + kPadding;
  const int bottom = shelf->bottom + kPadding;
  shelf->used += width;

  Texture2D& texture = *texture_;
  auto coverage = bitmap.coverage.begin();
  // Coverage starts with the top row, so y runs downwards: a glyph 3 pixels high with its bottom
  // at 1 fills rows 3, 2 and 1.
  for (int y = bottom + bitmap.height - 1; y >= bottom; --y) {
    for (int x = left; x < left + bitmap.width; ++x) {
      texture.SetPixel(x, y, {1, 1, 1, static_cast<float>(*coverage++) / 255});
    }
  }
  return Rect{static_cast<float>(left), static_cast<float>(bottom),
              static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  // Rounds up to a multiple of the step: 17 becomes 24, while 16 stays 16.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= texture_->Width()) return &shelf;
  }
  const int bottom = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
  if (width > texture_->Width() || bottom + height > texture_->Height()) return nullptr;
  return &shelves_.emplace_back(Shelf{bottom, height});
}

bool GlyphAtlas::Grow() {
  const Image& old = texture_->GetImage();
  if (old.height >= kMaxSide) return false;
  // A square grows in width and the next step restores the square: 256x256, 512x256, 512x512. The
  // height thus reaches kMaxSide last, which is why it alone is tested above.
  Image grown = old.width == old.height ? Image::Filled(old.width * 2, old.height, kClearWhite)
                                        : Image::Filled(old.width, old.height * 2, kClearWhite);
  // Row by row, since a wider image has longer rows.
  for (std::size_t row = 0; std::cmp_less(row, old.height); ++row) {
    std::copy_n(&old.pixels[row * old.RowBytes()], old.RowBytes(),
                &grown.pixels[row * grown.RowBytes()]);
  }
  texture_->SetImage(std::move(grown));
  return true;
}

void GlyphAtlas::Clear() {
  shelves_.clear();
  texture_->SetImage(Image::Filled(texture_->Width(), texture_->Height(), kClearWhite));
}

}  // namespace kv

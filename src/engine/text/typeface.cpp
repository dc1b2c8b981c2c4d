/*
 * Finds the installed font nearest to a family name through fontconfig, opens it with FreeType and
 * turns its glyphs into coverage or distance bitmaps. Measures are read in design units and
 * divided by the em, so they need no pixel size. Both ways of rendering go through LoadOutline,
 * which sets the size and applies the style, and end in BitmapOf, which copies the pixels out.
 * They share the face's one glyph slot, so each glyph loaded overwrites the one before.
 */
#include "engine/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <cmath>

#include "engine/base/error.h"

namespace kv {
namespace {

constexpr float kSubpixels = 64;                          // FreeType's units in a pixel
constexpr FT_Matrix kSlant{0x10000, 0x3600, 0, 0x10000};  // 12 degrees, in 16.16

// The release function is part of the type, so no pointer to it is stored, and it is not called
// for null.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

struct FontFile {
  std::string path;
  int index = 0;  // of the face within the file
};

FontFile FindFile(const std::string& family) {
  using Pattern = Owned<FcPattern, FcPatternDestroy>;
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
  if (!config || !wanted) throw Error(ErrorKind::Io, "the installed fonts cannot be listed");
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result{};
  const Pattern found(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw Error(ErrorKind::NotFound, "no font is installed for \"{}\"", family);
  }
  // The path belongs to the pattern, so it is copied before the pattern is destroyed on return.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
  return file;
}

GlyphBitmap BitmapOf(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& source = slot.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width),
                     static_cast<int>(source.rows),
                     slot.bitmap_left,
                     slot.bitmap_top,
                     {}};
  bitmap.coverage.reserve(std::size_t{source.width} * source.rows);
  const unsigned char* row = source.buffer;
  // Steps by the pitch and not the width, since the rows of a FreeType bitmap may be padded.
  for (int y = 0; y < bitmap.height; ++y, row += source.pitch) {
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
  }
  return bitmap;
}

}  // namespace

struct Typeface::Native {
  // An advance of 1024 units in an em of 2048 gives 0.5.
  float Share(FT_Long designUnits) const {
    return static_cast<float>(designUnits) / static_cast<float>(face->units_per_EM);
  }

  // Declared before the face, and so destroyed after it: a face must be released while its library
  // still exists.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec, FT_Done_Face> face;
  int pixelSize = 0;
  int spread = 0;  // of the distance fields, once it has been set
};

Typeface::Typeface(const std::string& family) : native_(std::make_unique<Native>()) {
  const FontFile file = FindFile(family);
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.path.c_str(), file.index, &face);
  // Both get their owners before the check, so that the throw releases whatever was opened.
  native_->library.reset(library);
  native_->face.reset(face);
  if (!face || !FT_IS_SCALABLE(face)) {
    throw Error(ErrorKind::Format, "{} is not a scalable font", file.path);
  }
}

Typeface::~Typeface() = default;

float Typeface::Ascent() const { return native_->Share(native_->face->ascender); }
// FreeType counts the descender as negative below the baseline, hence the sign.
float Typeface::Descent() const { return -native_->Share(native_->face->descender); }

std::uint32_t Typeface::GlyphOf(char32_t codePoint) const {
  return FT_Get_Char_Index(native_->face.get(), codePoint);
}

float Typeface::Advance(std::uint32_t glyph) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(native_->face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
  return native_->Share(advance);
}

bool Typeface::LoadOutline(std::uint32_t glyph, int pixelSize, FontStyle style) {
  FT_Face face = native_->face.get();
  // The size is remembered only once it has been set, so a failed one is tried again next time.
  if (native_->pixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    native_->pixelSize = pixelSize;
  }
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;

  FT_Outline* outline = &face->glyph->outline;
  if (Has(style, FontStyle::Bold)) {
    // At 48 pixels this is 48 / 24 * 64 = 128 units: two pixels wider, and one pixel higher.
    const FT_Pos widening = std::lround(static_cast<float>(pixelSize) * kBoldWidening * kSubpixels);
    FT_Outline_EmboldenXY(outline, widening, widening / 2);
  }
  if (Has(style, FontStyle::Italic)) FT_Outline_Transform(outline, &kSlant);
  return true;
}

GlyphBitmap Typeface::Render(std::uint32_t glyph, int pixelSize, FontStyle style) {
  if (!LoadOutline(glyph, pixelSize, style)) return {};
  if (FT_Render_Glyph(native_->face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  return BitmapOf(*native_->face->glyph);
}

// From the rendered bitmap, which is three times as fast as from the outline, and refuses a glyph
// with no pixels.
GlyphBitmap Typeface::RenderDistanceField(std::uint32_t glyph, int pixelSize, int spread,
                                          FontStyle style) {
  // The spread is a property of the library's renderer and not an argument of each render, so it
  // is set again only when it changes.
  if (native_->spread != spread) {
    FT_Int value = spread;
    if (FT_Property_Set(native_->library.get(), "bsdf", "spread", &value) != 0) return {};
    native_->spread = spread;
  }
  if (!LoadOutline(glyph, pixelSize, style)) return {};
  FT_GlyphSlot slot = native_->face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};
  return BitmapOf(*slot);
}

}  // namespace kv

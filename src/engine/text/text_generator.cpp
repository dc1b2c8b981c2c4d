/*
 * Populate lays a text out in steps that build on each other. Measure parses it, scales the units
 * to pixels, breaks them into spans_ and stacks one row for each span; CutOffBelow trims both
 * lists; PlaceCharacters gives units their positions; BoxLinks and MakeVertices read those. spans_
 * and rows_ must stay equally long, and characters_ follows the indexes of units_. The preferred
 * sizes run only Measure, on the same units, spans and rows, and so overwrite those of the last
 * Populate.
 */
#include "engine/text/text_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/font.h"

namespace kv {
namespace {

using Kind = TextUnit::Kind;

// In pixels. A text must fit its own preferred size, though that was scaled there and back.
constexpr float kSlack = 0.01F;

int SizeOf(const TextUnit& unit) { return static_cast<int>(unit.style.size); }

// Whole pixels, and at least 1: size 14 at a scale of 1.5 gives 21, and 0.3 gives 1.
float PixelSize(float size, float scaleFactor) {
  const float pixels = std::round(size * scaleFactor);
  return pixels >= 1 ? std::min(pixels, float{Font::kMaxSize}) : 1;
}

float AdvanceOf(const TextUnit& unit, Font& font) {
  // A quad of size 20 and aspect 1.5 is 30 wide.
  if (unit.kind == Kind::Quad) return std::round(unit.style.size * unit.aspect);
  if (unit.kind != Kind::Character) return 0;
  return font.Advance(unit.codePoint, SizeOf(unit), unit.style.fontStyle);
}

// The shares of the spare room that go to the left of a text, and above it.
Vector2 SharesOf(TextAnchor anchor) {
  // The anchors are a grid of three by three in reading order: MiddleRight is 5, so column 2 and
  // row 1, which gives shares of 1 and 0.5. The clamp keeps a value from outside the enum within
  // the grid.
  const int index =
      std::clamp(static_cast<int>(anchor), 0, static_cast<int>(TextAnchor::LowerRight));
  return Vector2(index % 3, index / 3) / 2.0F;
}

// With half of its clear border, so that its edges stay soft when it is scaled or moved.
Rect Padded(Rect rect) {
  constexpr float kBorder = GlyphAtlas::kPadding / 2.0F;
  return {rect.x - kBorder, rect.y - kBorder, rect.width + 2 * kBorder, rect.height + 2 * kBorder};
}

// A distance field is scaled to the size, and fades out within its own border.
Glyph FieldOf(const TextUnit& unit, Font& font) {
  const Glyph glyph = font.GetFieldGlyph(unit.codePoint, unit.style.fontStyle);
  const float scale = unit.style.size / Font::kFieldSize;
  const Rect& bounds = glyph.bounds;
  return {{bounds.x * scale, bounds.y * scale, bounds.width * scale, bounds.height * scale},
          glyph.inAtlas};
}

Glyph PictureOf(const TextUnit& unit, Font& font, bool fields) {
  // Stands on the baseline, as wide as its advance. Its atlas rect is empty, since its picture is
  // not in the glyph atlas.
  if (unit.kind == Kind::Quad) return {{0, 0, unit.advance, unit.style.size}, {}};
  if (unit.kind != Kind::Character) return {};
  if (fields) return FieldOf(unit, font);
  const Glyph glyph = font.GetGlyph(unit.codePoint, SizeOf(unit), unit.style.fontStyle);
  // A blank glyph, such as a space, must not get a border, or it would become a small visible
  // area. Bounds and atlas rect grow by the same amount, so the picture keeps its scale.
  return glyph.bounds.width > 0 ? Glyph{Padded(glyph.bounds), Padded(glyph.inAtlas)} : Glyph{};
}

bool IsShown(const TextUnit& unit) {
  return unit.kind == Kind::Character || unit.kind == Kind::Quad;
}

}  // namespace

void TextGenerator::Populate(std::u16string_view text, const TextGenerationSettings& settings) {
  vertices_.clear();
  characters_.clear();
  lines_.clear();
  sprites_.clear();
  links_.clear();
  linkBoxes_.clear();
  visibleCount_ = 0;
  const Vector2 size = settings.generationExtents * settings.scaleFactor;
  // The rect is placed around the pivot as origin: 200x100 with a pivot of 0.5, 0.5 starts at
  // -100, -50.
  extents_ = {-settings.pivot.x * size.x, -settings.pivot.y * size.y, size.x, size.y};
  // Without a font the results stay empty, as cleared above.
  if (!settings.font) return;

  Measure(text, settings);
  // Kept apart from the parser's lists, which a later call for a preferred size parses anew.
  sprites_ = parser_.Sprites();
  links_ = parser_.Links();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) CutOffBelow(size.y + kSlack);
  PlaceCharacters(settings.textAnchor);
  BoxLinks();
  // A glyph that rebuilds the atlas spoils the quads made before it.
  Font& font = *settings.font;
  const bool fields = settings.distanceField;
  const auto versionNow = [&] { return fields ? font.FieldAtlasVersion() : font.AtlasVersion(); };
  std::uint64_t version = 0;
  // The version is read before the quads are made. When it has changed afterwards, all are made
  // again, until one pass leaves the atlas as it was.
  do {
    version = versionNow();
    MakeVertices(font, fields);
  } while (version != versionNow());
}

// An index into the links of the last Populate, or -1. Where boxes overlap, the earlier link wins.
int TextGenerator::FindLink(Vector2 point) const {
  for (const TextLinkBox& box : linkBoxes_) {
    if (box.box.Contains(point)) return static_cast<int>(box.link);
  }
  return -1;
}

float TextGenerator::GetPreferredWidth(std::u16string_view text, TextGenerationSettings settings) {
  if (!settings.font) return 0;
  // The settings are a copy, so the caller's are left alone. Without wrapping, only line ends
  // divide the text.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  Measure(text, settings);
  // Needs at least one span, which BreakLines gives even for an empty text.
  return std::ranges::max(spans_, {}, &LineSpan::width).width;
}

float TextGenerator::GetPreferredHeight(std::u16string_view text,
                                        const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  Measure(text, settings);
  return rows_.back().Bottom();
}

void TextGenerator::Measure(std::u16string_view text, const TextGenerationSettings& settings) {
  const TextStyle base{settings.color, static_cast<float>(settings.fontSize), settings.fontStyle};
  // Parsed in unscaled sizes, so the parser's bounds apply before the scale factor does.
  parser_.Parse(text, base, settings.richText, units_, settings.distanceField);
  for (TextUnit& unit : units_) {
    unit.style.size = PixelSize(unit.style.size, settings.scaleFactor);
    // After the size, which the advance depends on, and before BreakLines, which adds the advances
    // up.
    unit.advance = AdvanceOf(unit, *settings.font);
  }
  const float maxWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap
                             ? settings.generationExtents.x * settings.scaleFactor + kSlack
                             : std::numeric_limits<float>::infinity();
  BreakLines(units_, maxWidth, spans_);
  StackRows(settings);
}

// A line is as high as its largest character, and its quads stand on the baseline.
void TextGenerator::StackRows(const TextGenerationSettings& settings) {
  const float baseSize = PixelSize(static_cast<float>(settings.fontSize), settings.scaleFactor);
  rows_.clear();
  float offset = 0;
  for (const LineSpan& span : spans_) {
    int size = 0;
    float quadHeight = 0;
    for (const TextUnit& unit : std::span(units_).subspan(span.begin, span.end - span.begin)) {
      if (unit.kind == Kind::Quad) quadHeight = std::max(quadHeight, unit.style.size);
      if (unit.kind == Kind::Character) size = std::max(size, SizeOf(unit));
    }
    // A line without characters, such as an empty one, is as high as the base size.
    if (size == 0) size = static_cast<int>(baseSize);
    // A tall quad pushes the baseline down, but leaves the descent as it is.
    const float ascent = std::max(settings.font->Ascent(size), quadHeight);
    rows_.push_back({offset, ascent, ascent + settings.font->Descent(size)});
    // Spacing stretches the step to the next row, not the row itself: a height of 20 at spacing
    // 1.5 puts the next one 30 further down.
    offset += std::round(rows_.back().height * settings.lineSpacing);
  }
}

void TextGenerator::CutOffBelow(float height) {
  const auto tooLow = [&](const Row& row) { return row.Bottom() > height; };
  // The search starts at the second row, so the first stays however low it reaches. From the first
  // row that is too low, all later ones go as well.
  rows_.erase(std::find_if(rows_.begin() + 1, rows_.end(), tooLow), rows_.end());
  spans_.resize(rows_.size());
}

void TextGenerator::PlaceCharacters(TextAnchor anchor) {
  const Vector2 shares = SharesOf(anchor);
  // Of the spare height, the anchor's share goes above: with extents of 100, a text of 40 and a
  // share of 0.5, the top is 30 below the upper edge. A text that is too high makes the spare room
  // negative and spills over by the same shares.
  const float top =
      std::round(extents_.Max().y - (extents_.height - rows_.back().Bottom()) * shares.y);
  Vector2 cursor{0, 0};
  for (std::size_t line = 0; line < spans_.size(); ++line) {
    const LineSpan& span = spans_[line];
    // The span's width leaves out the spaces it was wrapped at, so they do not push a centred or
    // right-aligned line aside.
    cursor = {std::round(extents_.x + (extents_.width - span.width) * shares.x),
              top - rows_[line].offset};
    lines_.push_back(
        {static_cast<int>(span.begin), static_cast<int>(rows_[line].height), cursor.y});
    for (std::size_t at = span.begin; at < span.end; ++at) {
      // Spans start at 0 and join without gaps, so this entry has the same index as its unit.
      characters_.push_back({cursor, units_[at].advance});
      cursor.x += units_[at].advance;
    }
  }
  // Counted before the list is filled up, so without the units of lines that were cut off. Hidden
  // units do count.
  visibleCount_ = static_cast<int>(characters_.size());
  // Units that were cut off, and one place past the end, get the last cursor position and no
  // width: 5 units give 6 entries.
  characters_.resize(units_.size() + 1, {cursor, 0});
}

// Lines are in order, so each link looks only at those that it reaches.
void TextGenerator::BoxLinks() {
  for (std::size_t link = 0; link < links_.size(); ++link) {
    const LinkTag& tag = links_[link];
    // Finds the first line that begins after the link does; the one before it holds the link's
    // start. With lines at 0, 10 and 20, a link from 12 finds 20 and steps back to 10.
    auto line = std::ranges::upper_bound(spans_, tag.begin, {}, &LineSpan::begin);
    if (line != spans_.begin()) --line;
    for (; line != spans_.end() && line->begin < tag.end; ++line) {
      const auto at = static_cast<std::size_t>(line - spans_.begin());
      // The bounds start inverted, so a line where the link shows nothing keeps left above right
      // and gets no box.
      float left = std::numeric_limits<float>::infinity();
      float right = -left;
      for (std::size_t unit = std::max(tag.begin, line->begin); unit < std::min(tag.end, line->end);
           ++unit) {
        if (!IsShown(units_[unit])) continue;
        left = std::min(left, characters_[unit].cursorPosition.x);
        right = std::max(right, characters_[unit].cursorPosition.x + units_[unit].advance);
      }
      if (left >= right) continue;
      const float height = rows_[at].height;
      // y points up, so the box's lower edge is the line's top less its height.
      linkBoxes_.push_back({link, {left, lines_[at].top - height, right - left, height}});
    }
  }
}

void TextGenerator::MakeVertices(Font& font, bool fields) {
  const Texture2D& atlas = fields ? font.GetFieldTexture() : font.GetTexture();
  const Vector2 atlasSize(atlas.Width(), atlas.Height());
  const auto addQuad = [&](Vector2 pen, const Glyph& glyph, Color color) {
    // Upper left, upper right, lower right, lower left. The same corner picks the position and the
    // place in the atlas, which is divided by the atlas size to give shares from 0 to 1.
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
      vertices_.push_back({pen + glyph.bounds.Min() + glyph.bounds.Size() * corner, color,
                           (glyph.inAtlas.Min() + glyph.inAtlas.Size() * corner) / atlasSize});
    }
  };

  // Populate may call this more than once for one text.
  vertices_.clear();
  for (std::size_t line = 0; line < spans_.size(); ++line) {
    for (std::size_t at = spans_[line].begin; at < spans_[line].end; ++at) {
      // The cursor is at the top of the line; the pen goes down to the baseline, from which glyph
      // bounds are measured.
      const Vector2 pen = characters_[at].cursorPosition - Vector2(0, rows_[line].ascent);
      // Hidden units and line ends get a quad without area, so that vertices can be found by the
      // unit's index.
      addQuad(pen, PictureOf(units_[at], font, fields), units_[at].style.color);
    }
  }
  const Vector2 end = characters_.back().cursorPosition - Vector2(0, rows_.back().ascent);
  // The entries past the laid out lines collapse into one point at the end, which keeps the count
  // of vertices in step with characters_.
  vertices_.resize(characters_.size() * kVerticesPerCharacter, {end, {}, {0, 0}});
}

}  // namespace kv

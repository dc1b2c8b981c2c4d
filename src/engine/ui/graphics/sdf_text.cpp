/*
 * Turns the text's fields and the canvas scale into generator settings, measures the text and
 * looks up its links. Measuring has a generator of its own, so asking for a preferred size leaves
 * the links and layout of the drawn text alone.
 */
#include "engine/ui/graphics/sdf_text.h"

#include <cmath>

#include "engine/base/describe.h"
#include "engine/text/font.h"

namespace kv {

const Type SdfText::kType = Describe<SdfText>("Sdf.SdfText")
                                .Field<&SdfText::text_>("text")
                                .Field<&SdfText::fontSize_>("fontSize")
                                .Field<&SdfText::fontStyle_>("fontStyle")
                                .Field<&SdfText::alignment_>("alignment")
                                .Field<&SdfText::lineSpacing_>("lineSpacing")
                                .Field<&SdfText::richText_>("richText")
                                .Field<&SdfText::wordWrapping_>("enableWordWrapping")
                                .Field<&SdfText::overflowMode_>("overflowMode");

Font* SdfText::GetFont() const { return Font::Default(); }

float SdfText::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  // Falls back to 1 without a canvas or a positive scale, because callers divide by this.
  return canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
}

TextGenerationSettings SdfText::GetGenerationSettings(Vector2 extents) const {
  // Also tames a size that is not a number.
  const float size = std::fmin(std::fmax(fontSize_, 0.0F), float{Font::kMaxSize});
  // A size of 35.5 becomes 36, and a negative one 0. The scale goes along, so results come back in
  // pixels.
  return {
      .font = GetFont(),
      .color = GetColor(),
      .fontSize = static_cast<int>(std::lround(size)),
      .lineSpacing = lineSpacing_,
      .richText = richText_,
      .scaleFactor = PixelsPerUnit(),
      .fontStyle = fontStyle_,
      .textAnchor = alignment_,
      .horizontalOverflow = wordWrapping_ ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow,
      .verticalOverflow = overflowMode_,
      .generationExtents = extents,
      .pivot = GetRectTransform().Pivot(),
      .distanceField = true};
}

float SdfText::PreferredWidth() {
  // At a scale of 2, a width of 300 pixels is reported as 150 units.
  return layoutGenerator_.GetPreferredWidth(text_, GetGenerationSettings({0, 0})) / PixelsPerUnit();
}

float SdfText::PreferredHeight() {
  // The height depends on where lines wrap, so the rectangle's width must be settled before this
  // is asked.
  const auto settings = GetGenerationSettings({GetRectTransform().GetRect().width, 0});
  return layoutGenerator_.GetPreferredHeight(text_, settings) / PixelsPerUnit();
}

std::string SdfText::LinkId(int link) const {
  const auto links = generator_.Links();
  // cmp_less compares the signed index with the unsigned size by value, without a conversion.
  return link >= 0 && std::cmp_less(link, links.size()) ? links[link].id : std::string();
}

int SdfText::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
  const auto local = GetRectTransform().ScreenToLocal(screenPoint, camera);
  // Goes from units to pixels, the opposite of measuring, because the generator works in pixels. A
  // point that has no local position counts as no link.
  return local ? generator_.FindLink(*local * PixelsPerUnit()) : -1;
}

}  // namespace kv

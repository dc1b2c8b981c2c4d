/*
 * Shows a text with glyphs from the font's atlas. The fields and the canvas scale become generator
 * settings, the generator lays the text out in pixels, and OnPopulateMesh turns its quads into
 * canvas units. Preferred sizes use a second generator, so asking for them leaves the drawn layout
 * alone. While the text is enabled, a rebuilt atlas marks the mesh as dirty, because its uvs may
 * no longer fit.
 */
#include "engine/ui/graphics/text.h"

#include <array>
#include <utility>

#include "engine/base/describe.h"
#include "engine/text/font.h"

namespace kv {

const Type Text::kType = Describe<Text>("Engine.UI.Text")
                             .Field<&Text::text_>("text")
                             .Field<&Text::fontSize_>("fontSize")
                             .Field<&Text::fontStyle_>("fontStyle")
                             .Field<&Text::alignment_>("alignment")
                             .Field<&Text::lineSpacing_>("lineSpacing")
                             .Field<&Text::supportRichText_>("supportRichText")
                             .Field<&Text::horizontalOverflow_>("horizontalOverflow")
                             .Field<&Text::verticalOverflow_>("verticalOverflow");

const std::u16string& Text::GetText() const { return text_; }
void Text::SetText(std::u16string text) { Change(text_, std::move(text)); }

Font* Text::GetFont() const { return Font::Default(); }

Texture* Text::MainTexture() const {
  const Font* font = GetFont();
  return font ? &font->GetTexture() : nullptr;
}

float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  // Never zero or negative, since callers divide by it.
  return canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  return {.font = GetFont(),
          .color = GetColor(),
          .fontSize = fontSize_,
          .lineSpacing = lineSpacing_,
          .richText = supportRichText_,
          .scaleFactor = PixelsPerUnit(),
          .fontStyle = fontStyle_,
          .textAnchor = alignment_,
          .horizontalOverflow = horizontalOverflow_,
          .verticalOverflow = verticalOverflow_,
          .generationExtents = extents,
          .pivot = GetRectTransform().Pivot()};
}

float Text::PreferredWidth() {
  // Measured in pixels and given in units: 240 pixels at a scale of 1.5 are 160.
  return layoutGenerator_.GetPreferredWidth(text_, GetGenerationSettings({0, 0})) / PixelsPerUnit();
}

float Text::PreferredHeight() {
  // The present width decides the wrapping, so it must be settled before the height is asked for.
  const auto settings = GetGenerationSettings({GetRectTransform().GetRect().width, 0});
  return layoutGenerator_.GetPreferredHeight(text_, settings) / PixelsPerUnit();
}

void Text::OnPopulateMesh(MeshBuilder& toFill) {
  const auto settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
  // Laying out can rebuild the atlas; without the flag, the listener would mark the mesh as dirty
  // in the middle of its own rebuild.
  ignoresAtlasRebuilds_ = true;
  // GetText is virtual, so a subclass can draw something other than text_, which is what the
  // preferred sizes measure.
  generator_.Populate(GetText(), settings);
  ignoresAtlasRebuilds_ = false;

  const auto vertices = generator_.Vertices();
  const auto corner = [&](std::size_t at) {
    const TextVertex& vertex = vertices[at];
    // Divides by the very scale that the layout was made with.
    return UIVertex{{vertex.position / settings.scaleFactor, 0}, vertex.color, vertex.uv, {}};
  };
  for (std::size_t at = 0; at < vertices.size(); at += TextGenerator::kVerticesPerCharacter) {
    // Corners 0 and 2 are opposite, so equal uvs leave no part of the atlas to show.
    if (vertices[at].uv == vertices[at + 2].uv) continue;  // nothing to draw
    toFill.AddQuad(std::array{corner(at), corner(at + 1), corner(at + 2), corner(at + 3)});
  }
}

void Text::OnEnable() {
  MaskableGraphic::OnEnable();
  // Stored because OnDisable must hand the same action back to the font to stop listening.
  atlasListener_ = [self = Handle<Text>(this)] {
    if (self && !self->ignoresAtlasRebuilds_) self->SetVerticesDirty();
  };
  if (Font* font = GetFont()) font->atlasRebuilt += atlasListener_;
}

void Text::OnDisable() {
  if (Font* font = GetFont()) font->atlasRebuilt -= atlasListener_;
  MaskableGraphic::OnDisable();
}

}  // namespace kv

/*
 * Stacks a frame's labels from the top of the screen down in one mesh and draws it. Add compares
 * each label with the one that had its place in the last frame, and Flush lays out again only if a
 * label, the screen size or the atlas has changed. Flush also starts the count anew, so it must
 * come once, after all of the frame's labels.
 */
#include "engine/ui/immediate/label_column.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/unicode.h"
#include "engine/device/screen.h"
#include "engine/text/font.h"
#include "engine/ui/graphics/canvas_drawing.h"

namespace kv {
namespace {

constexpr std::string_view kMaterial = "materials/ui";
const int kMainTex = PropertyId("_MainTex");

void AddGlyphs(std::span<const TextVertex> vertices, Vector2 origin, MeshData& mesh) {
  constexpr std::size_t kCorners = TextGenerator::kVerticesPerCharacter;
  for (; !vertices.empty(); vertices = vertices.subspan(kCorners)) {
    if (vertices[0].uv == vertices[2].uv) continue;  // nothing to draw
    // Taken from the mesh and not from the glyph's number, since skipped glyphs add no vertices.
    // With 8 vertices present, the indices are 8, 9, 10, 10, 11, 8.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const TextVertex& corner : vertices.first(kCorners)) {
      mesh.positions.emplace_back(origin + corner.position, 0);
      mesh.colors.push_back(corner.color);
      mesh.uv.push_back(corner.uv);
    }
    for (const int corner : {0, 1, 2, 2, 3, 0}) mesh.submeshes.front().push_back(first + corner);
  }
}

}  // namespace

void LabelColumn::Add(std::string_view text, const GUIStyle& style) {
  if (added_ == labels_.size()) {
    labels_.emplace_back();
    labelsChanged_ = true;
  }
  Label& label = labels_[added_++];
  if (label.text == text && label.style == style) return;
  label.text = text;
  label.style = style;
  labelsChanged_ = true;
}

void LabelColumn::Flush() {
  // Catches a list that became shorter, such as 2 labels after 3; Add notices changed and
  // additional ones.
  if (added_ != labels_.size()) labelsChanged_ = true;
  labels_.resize(std::exchange(added_, 0));
  // Leaving early keeps labelsChanged_ as it is, so a pending change is laid out in a later frame.
  Font* font = labels_.empty() ? nullptr : Font::Default();
  if (!font) return;

  const Vector2 screenSize(Screen::Width(), Screen::Height());
  // A later label's glyphs may rebuild the atlas under the earlier ones; that happens only a few
  // times in a frame.
  while (labelsChanged_ || screenSize_ != screenSize || atlasVersion_ != font->AtlasVersion()) {
    labelsChanged_ = false;
    screenSize_ = screenSize;
    // Noted before the layout, so a rebuild during it leaves the versions different and the loop
    // runs again.
    atlasVersion_ = font->AtlasVersion();
    LayOut(*font);
  }
  Draw(*font);
}

void LabelColumn::LayOut(Font& font) {
  MeshData mesh;
  mesh.submeshes.resize(1);
  float top = screenSize_.y;
  for (const Label& label : labels_) {
    // Heights count up from the bottom edge, so labels that would start at or below it are left
    // out.
    if (top > 0) top = Place(label, top, font, mesh);
  }
  if (!mesh_) mesh_ = MakeCounted<Mesh>();
  mesh_->SetData(std::move(mesh));
}

float LabelColumn::Place(const Label& label, float top, Font& font, MeshData& mesh) {
  const Vector4 margin = label.style.margin;
  const Vector2 origin(margin.x, top - margin.w);
  // On a screen of 800 by 600 with margins of 10, the first label starts at (10, 590) and has 780
  // by 590 pixels.
  const Vector2 room(screenSize_.x - margin.x - margin.z, origin.y);
  generator_.Populate(ToUtf16(label.text), {.font = &font,
                                            .color = label.style.textColor,
                                            .fontSize = label.style.fontSize,
                                            .richText = false,
                                            .verticalOverflow = VerticalWrapMode::Overflow,
                                            .generationExtents = room,
                                            .pivot = {0, 1}});
  AddGlyphs(generator_.Vertices(), origin, mesh);
  // Relies on the generator giving at least one line for any label.
  const TextLine& last = generator_.Lines().back();
  // Line tops count from the origin and fall below zero: from 590, a last line at -20 with height
  // 16 and a bottom margin of 10 puts the next label at 544.
  return origin.y + last.top - static_cast<float>(last.height) - margin.y;
}

void LabelColumn::Draw(const Font& font) {
  // Labels of blanks alone give a mesh without vertices.
  if (!mesh_ || mesh_->Data().positions.empty()) return;
  const Handle<Material> material = Resources::Load<Material>(kMaterial);
  properties_.Set(kMainTex, Handle<Texture>(font.GetTexture()));
  BeginOverlay();
  Gpu::Draw({.mesh = *mesh_, .material = *material, .properties = &properties_});
}

}  // namespace kv

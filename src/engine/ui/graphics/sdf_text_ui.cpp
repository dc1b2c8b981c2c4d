/*
 * Builds a text's mesh from the font's distance-field atlas and hands its sprites to child meshes.
 * A rebuild fills the generator, adds a quad for each visible glyph, then sorts the sprites into
 * batches by material and sheet. Batch and child are matched by index, and both are reused by
 * later rebuilds. While enabled, the text listens for atlas rebuilds and asks for a new mesh, as
 * its old uvs may no longer fit.
 */
#include "engine/ui/graphics/sdf_text_ui.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"

namespace kv {
namespace {

constexpr std::string_view kMaterial = "materials/distance_field_text";

UIVertex Corner(const TextVertex& vertex, float scaleFactor, Color color, Vector2 uv) {
  return {{vertex.position / scaleFactor, 0}, color, uv, {}};
}

}  // namespace

const Type SdfTextUI::kType = Describe<SdfTextUI>("SdfTextUI");

Texture* SdfTextUI::MainTexture() const {
  const Font* font = GetFont();
  return font ? &font->GetFieldTexture() : nullptr;
}

Handle<Material> SdfTextUI::MaterialForRendering() const {
  if (Material* material = GetMaterial()) return material;
  return Resources::Load<Material>(kMaterial);
}

void SdfTextUI::OnPopulateMesh(MeshBuilder& toFill) {
  const auto settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
  // Populate can itself cause an atlas rebuild, and the listener would then mark this mesh as
  // dirty while it is being made.
  ignoresAtlasRebuilds_ = true;
  generator_.Populate(GetText(), settings);
  ignoresAtlasRebuilds_ = false;

  const auto vertices = generator_.Vertices();
  const float scale = settings.scaleFactor;
  for (std::size_t at = 0; at < vertices.size(); at += TextGenerator::kVerticesPerCharacter) {
    // Corners 0 and 2 lie opposite each other, so equal uvs mean a quad that shows nothing of the
    // atlas. It is skipped here but stays in the generator's list, where ShowSprites finds a
    // sprite's place by its unit.
    if (vertices[at].uv == vertices[at + 2].uv) continue;  // nothing to draw, or a sprite's room
    std::array<UIVertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      corners[i] = Corner(vertices[at + i], scale, vertices[at + i].color, vertices[at + i].uv);
    }
    toFill.AddQuad(corners);
  }
  ShowSprites(scale);
}

// Sprites keep their own colours, and fade with the text.
void SdfTextUI::ShowSprites(float scaleFactor) {
  // Batches beyond the used ones were emptied earlier, so these are the only ones that can hold
  // corners.
  for (std::size_t i = 0; i < usedBatches_; ++i) batches_[i].corners.clear();
  usedBatches_ = 0;
  const auto vertices = generator_.Vertices();
  for (const SpriteTag& tag : generator_.Sprites()) {
    const Sprite* sprite = tag.asset ? tag.asset->SpriteAt(tag.index) : nullptr;
    const TextVertex* quad = &vertices[tag.unit * TextGenerator::kVerticesPerCharacter];
    // Also passes over a sprite whose quad has no extent.
    if (!sprite || !sprite->GetTexture() || quad[0].position == quad[2].position) continue;

    const Texture2D& sheet = *sprite->GetTexture();
    const Rect rect = sprite->GetRect();
    const Vector2 size(sheet.Width(), sheet.Height());
    // Pixels of the sheet become shares of it: in a sheet of 256 by 128, a sprite at (64, 32)
    // sized 32 by 32 spans (0.25, 0.25) to (0.375, 0.5).
    const Vector2 min = rect.Min() / size;
    const Vector2 max = rect.Max() / size;
    const Color color{1, 1, 1, quad[0].color.a};
    SpriteBatch& batch = BatchFor(tag.asset->material, sprite->GetTexture());
    // Clockwise from the upper left, as SetQuads expects.
    batch.corners.push_back(Corner(quad[0], scaleFactor, color, {min.x, max.y}));
    batch.corners.push_back(Corner(quad[1], scaleFactor, color, max));
    batch.corners.push_back(Corner(quad[2], scaleFactor, color, {max.x, min.y}));
    batch.corners.push_back(Corner(quad[3], scaleFactor, color, min));
  }
  for (std::size_t i = 0; i < usedBatches_; ++i) {
    SdfSubMesh& mesh = SubMeshAt(i);
    // Repeated at every rebuild, since the text's pivot may have changed after the child was made,
    // and the corners fit only if both agree.
    mesh.GetRectTransform().SetPivot(GetRectTransform().Pivot());
    mesh.SetQuads(batches_[i].corners, batches_[i].material, batches_[i].sheet);
  }
  // Children without a batch this time are emptied but kept, so sprites of an earlier text do not
  // linger.
  for (std::size_t i = usedBatches_; i < subMeshes_.size(); ++i) {
    if (subMeshes_[i]) subMeshes_[i]->Clear();
  }
}

// The reference holds only until the next call, which may grow the list and move the batches.
SdfTextUI::SpriteBatch& SdfTextUI::BatchFor(const Handle<Material>& material,
                                            const Handle<Texture2D>& sheet) {
  for (std::size_t i = 0; i < usedBatches_; ++i) {
    if (batches_[i].material == material && batches_[i].sheet == sheet) return batches_[i];
  }
  if (usedBatches_ == batches_.size()) batches_.emplace_back();
  SpriteBatch& batch = batches_[usedBatches_++];
  batch.material = material;
  batch.sheet = sheet;
  return batch;
}

// A copy of the object brings its own children, which it takes over.
SdfSubMesh& SdfTextUI::SubMeshAt(std::size_t at) {
  // The flag is set by the first call, so the children are searched only once, before any are made
  // here.
  if (!std::exchange(adoptedSubMeshes_, true)) {
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
      if (auto* mesh = GetTransform().GetChild(i).GetSceneObject().GetComponent<SdfSubMesh>()) {
        subMeshes_.emplace_back(mesh);
      }
    }
  }
  // A slot with an empty handle gets a new child in the same place, so the other children keep
  // their batches.
  if (at < subMeshes_.size() && subMeshes_[at]) return *subMeshes_[at];

  SceneObject& object = SceneObject::Create("SdfSubMesh");
  object.SetLayer(GetSceneObject().Layer());
  object.GetTransform().SetParent(&GetTransform(), false);
  SdfSubMesh& mesh = object.AddComponent<SdfSubMesh>();
  // Spread over the text's rectangle, with the same pivot, it has the text's space.
  RectTransform& rectangle = mesh.GetRectTransform();
  rectangle.SetAnchorMin({0, 0});
  rectangle.SetAnchorMax({1, 1});
  rectangle.SetSizeDelta({0, 0});
  rectangle.SetPivot(GetRectTransform().Pivot());
  rectangle.SetAnchoredPosition({0, 0});
  if (at >= subMeshes_.size()) subMeshes_.resize(at + 1);
  subMeshes_[at] = mesh;
  return mesh;
}

void SdfTextUI::OnEnable() {
  SdfText::OnEnable();
  // Kept in a member because OnDisable needs the same action to take it off the font's list.
  atlasListener_ = [self = Handle<SdfTextUI>(this)] {
    if (self && !self->ignoresAtlasRebuilds_) self->SetVerticesDirty();
  };
  if (Font* font = GetFont()) font->fieldAtlasRebuilt += atlasListener_;
}

void SdfTextUI::OnDisable() {
  if (Font* font = GetFont()) font->fieldAtlasRebuilt -= atlasListener_;
  // The children are graphics of their own and would otherwise go on showing their sprites.
  for (const Handle<SdfSubMesh>& mesh : subMeshes_) {
    if (mesh) mesh->Clear();
  }
  SdfText::OnDisable();
}

void SdfTextUI::OnDestroy() {
  for (const Handle<SdfSubMesh>& mesh : subMeshes_) {
    // Removes the child's whole object, which was made just to carry the mesh.
    if (mesh) Destroy(mesh->GetSceneObject());
  }
  SdfText::OnDestroy();
}

}  // namespace kv

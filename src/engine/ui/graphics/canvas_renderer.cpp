/*
 * Stores what an element draws and tells the canvas's batches the least that a change requires.
 * New positions or colours ask for a rewrite in place, while new indices, vertex counts, materials
 * or textures ask for a full merge. Before the first merge there is no canvas to tell.
 */
#include "engine/ui/graphics/canvas_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/base/describe.h"
#include "engine/ui/graphics/canvas.h"

namespace kv {

const Type CanvasRenderer::kType = Describe<CanvasRenderer>("Engine.CanvasRenderer");

void CanvasRenderer::SetMesh(const MeshBuilder& mesh) {
  // With equal counts and indices the new vertices fit exactly into the old place in the batch.
  const bool sameShape = mesh.VertexCount() == mesh_.VertexCount() &&
                         std::ranges::equal(mesh.Indices(), mesh_.Indices());
  mesh_ = mesh;
  sameShape ? MarkVerticesChanged() : MarkBatchingChanged();
}

const MeshBuilder& CanvasRenderer::GetMesh() const { return mesh_; }

void CanvasRenderer::SetMaterial(Handle<Material> material, Handle<Texture> texture) {
  if (material == material_ && texture == texture_) return;
  material_ = std::move(material);
  texture_ = std::move(texture);
  MarkBatchingChanged();
}

void CanvasRenderer::Clear() {
  SetMesh({});
  SetMaterial(nullptr, nullptr);
}

Color CanvasRenderer::GetColor() const { return color_; }
float CanvasRenderer::GetAlpha() const { return color_.a; }
void CanvasRenderer::SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }

void CanvasRenderer::SetColor(Color color) {
  if (std::exchange(color_, color) != color) MarkVerticesChanged();
}

void CanvasRenderer::MarkVerticesChanged() {
  // A merge gives an empty mesh no place, so there is nothing to rewrite.
  if (canvas_ && !mesh_.Indices().empty()) canvas_->Batches().MarkForRewrite(*this);
}

void CanvasRenderer::MarkBatchingChanged() {
  if (canvas_) canvas_->Batches().MarkStale();
}

}  // namespace kv

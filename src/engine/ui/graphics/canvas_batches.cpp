/*
 * Turns the renderers of a canvas into batches and draws these in order. Update asks for the
 * renderer list first, because that may mark the batches stale; it then either rewrites the queued
 * renderers in place or merges everything again. Each merge has a number, and a renderer's stored
 * place counts only while it carries the current one.
 */
#include "engine/ui/graphics/canvas_batches.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/graphics/gpu.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_renderer.h"

namespace kv {
namespace {

constexpr std::string_view kDefaultMaterial = "materials/ui";
const int kMainTex = PropertyId("_MainTex");

void Resize(MeshData& mesh, std::size_t vertices) {
  mesh.positions.resize(vertices);
  mesh.colors.resize(vertices);
  mesh.uv.resize(vertices);
  mesh.uv2.resize(vertices);
}

}  // namespace

void CanvasBatches::MarkForRewrite(CanvasRenderer& renderer) {
  // A renderer disabled before merge 6 still carries number 5, and its old place may now belong to
  // another.
  if (stale_ || renderer.merge_ != merge_) return;  // it has no place to rewrite
  if (!std::exchange(renderer.awaitsRewrite_, true)) rewrites_.emplace_back(renderer);
}

void CanvasBatches::Update(Canvas& canvas) {
  const auto renderers = canvas.Renderers();  // which may find the batches stale
  for (const Handle<CanvasRenderer>& renderer : rewrites_) {
    if (!renderer) continue;
    // Cleared even when a merge makes the rewrite needless, or the renderer could never be queued
    // again.
    renderer->awaitsRewrite_ = false;
    if (!stale_) WriteVertices(*renderer);
  }
  rewrites_.clear();
  if (std::exchange(stale_, false)) Merge(canvas, renderers);
}

void CanvasBatches::Merge(Canvas& canvas, std::span<CanvasRenderer* const> renderers) {
  for (Batch& batch : batches_)
    batch = {.material = {}, .texture = {}, .properties = {}, .mesh = batch.mesh};
  used_ = 0;
  ++merge_;
  for (CanvasRenderer* renderer : renderers) {
    // Set for an empty mesh too, so that the renderer can report when it gets a shape.
    renderer->canvas_ = canvas;
    renderer->merge_ = merge_;
    if (renderer->mesh_.Indices().empty()) continue;

    MeshData& mesh = MeshFor(*renderer);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    Resize(mesh, first + renderer->mesh_.Vertices().size());
    // Indices are shifted past the vertices already there: after a quad of four, 0, 1, 2 become 4,
    // 5, 6.
    for (const std::uint32_t index : renderer->mesh_.Indices()) {
      mesh.submeshes.front().push_back(first + index);
    }
    renderer->batch_ = used_ - 1;
    renderer->firstVertex_ = first;
    WriteVertices(*renderer);
  }
}

// The last batch's when the renderer can join it, and otherwise that of a new, empty batch.
MeshData& CanvasBatches::MeshFor(const CanvasRenderer& renderer) {
  if (used_ > 0) {
    // Joining an earlier batch would draw the renderer beneath those in between, so materials A,
    // B, A make three batches.
    const Batch& last = batches_[used_ - 1];
    if (last.material == renderer.material_ && last.texture == renderer.texture_) {
      return last.mesh->ChangeInPlace();
    }
  }
  if (used_ == batches_.size()) batches_.emplace_back().mesh = MakeCounted<Mesh>();
  Batch& batch = batches_[used_++];
  batch.material = renderer.material_;
  batch.texture = renderer.texture_;
  if (batch.texture) batch.properties.Set(kMainTex, batch.texture);

  MeshData& mesh = batch.mesh->ChangeInPlace();
  Resize(mesh, 0);
  mesh.submeshes.resize(1);
  mesh.submeshes.front().clear();
  return mesh;
}

void CanvasBatches::WriteVertices(const CanvasRenderer& renderer) {
  const auto& vertices = renderer.mesh_.Vertices();
  std::size_t at = renderer.firstVertex_;
  // The vertex count must be that of the last merge; SetMesh asks for a new merge when it differs.
  MeshData& mesh = batches_[renderer.batch_].mesh->ChangeVertices({at, at + vertices.size()});
  const Matrix4& toWorld = renderer.GetTransform().LocalToWorld();
  const Vector4 tint = ToVector(renderer.color_);
  for (const UIVertex& vertex : vertices) {
    mesh.positions[at] = toWorld * Vector4(vertex.position, 1);
    // The renderer's own mesh stays untinted, so repeated colour changes do not add up.
    mesh.colors[at] = ToColor(ToVector(vertex.color) * tint);
    mesh.uv[at] = vertex.uv0;
    mesh.uv2[at++] = vertex.uv1;
  }
}

void CanvasBatches::Draw() const {
  const Handle<Material> plain = Resources::Load<Material>(kDefaultMaterial);
  for (std::size_t i = 0; i < used_; ++i) {
    const Batch& batch = batches_[i];
    Gpu::Draw({.mesh = *batch.mesh,
               .material = batch.material ? *batch.material : *plain,
               .properties = &batch.properties});
  }
}

}  // namespace kv

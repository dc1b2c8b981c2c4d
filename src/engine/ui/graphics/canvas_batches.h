// The meshes of one canvas's renderers, merged into as few draws as their order allows.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/mesh.h"

namespace kv {

class Canvas;
class CanvasRenderer;

// Vertices are kept in world space. A renderer that only moves or changes colour has its own
// rewritten in place, and only those go to the card again; any other change merges the whole
// canvas anew.
class CanvasBatches {
 public:
  void MarkStale() { stale_ = true; }
  void MarkForRewrite(CanvasRenderer& renderer);

  void Update(Canvas& canvas);
  bool IsEmpty() const { return used_ == 0; }
  void Draw() const;  // into the present target, with the present view

 private:
  struct Batch {
    Handle<Material> material;
    Handle<Texture> texture;
    ShaderProperties properties;
    Handle<Mesh> mesh;
  };

  void Merge(Canvas& canvas, std::span<CanvasRenderer* const> renderers);
  MeshData& MeshFor(const CanvasRenderer& renderer);
  void WriteVertices(const CanvasRenderer& renderer);

  std::vector<Batch> batches_;  // those beyond `used_` are kept for their memory
  std::size_t used_ = 0;
  std::uint64_t merge_ = 0;  // counts them
  bool stale_ = true;
  std::vector<Handle<CanvasRenderer>> rewrites_;
};

}  // namespace kv

/*
 * Keeps a copy of ready-made quads and replays them at each mesh rebuild; SetQuads itself only
 * marks the mesh as dirty.
 */
#include "engine/ui/graphics/sdf_sub_mesh.h"

#include "engine/base/describe.h"

namespace kv {

const Type SdfSubMesh::kType = Describe<SdfSubMesh>("Sdf.SdfSubMesh");

SdfSubMesh::SdfSubMesh() { raycastTarget = false; }

void SdfSubMesh::SetQuads(std::span<const UIVertex> corners, Handle<Material> material,
                          Handle<Texture2D> sheet) {
  // Emptying what is already empty causes no rebuild.
  if (corners.empty() && corners_.empty()) return;
  corners_.assign(corners.begin(), corners.end());
  material_ = std::move(material);
  sheet_ = std::move(sheet);
  SetVerticesDirty();
}

void SdfSubMesh::OnPopulateMesh(MeshBuilder& toFill) {
  // Only full quads are drawn: of 10 corners, the quads at 0 and 4.
  for (std::size_t at = 0; at + 4 <= corners_.size(); at += 4) {
    toFill.AddQuad(std::span<const UIVertex, 4>(&corners_[at], 4));
  }
}

}  // namespace kv

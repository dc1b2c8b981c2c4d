/*
 * Collects the vertices of a mesh and the triangles that index them. Triangles name vertices by
 * position in the list, so their vertices must be added first; AddRect builds on AddQuad, which
 * does both in that order.
 */
#include "engine/ui/graphics/mesh_builder.h"

#include <array>

#include <algorithm>

#include "engine/base/error.h"

namespace kv {

void MeshBuilder::Clear() {
  vertices_.clear();
  indices_.clear();
}

void MeshBuilder::AddVertex(const UIVertex& vertex) { vertices_.push_back(vertex); }

void MeshBuilder::AddTriangle(int a, int b, int c) {
  // Checked before anything is stored, so a refused triangle leaves the indices whole. An empty
  // builder refuses every triangle.
  if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= VertexCount()) {
    throw Error(ErrorKind::OutOfRange, "a triangle names a vertex that is not there");
  }
  for (const int corner : {a, b, c}) indices_.push_back(static_cast<std::uint32_t>(corner));
}

void MeshBuilder::AddQuad(std::span<const UIVertex, 4> corners) {
  const int first = VertexCount();
  for (const UIVertex& corner : corners) AddVertex(corner);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void MeshBuilder::AddRect(Rect rect, Rect uv, Color color) {
  const auto corner = [&](Vector2 share) {
    // A share of {0, 1} in a rectangle at (10, 20) sized 100 by 50 gives (10, 70), its upper left
    // corner.
    return UIVertex{{rect.Min() + rect.Size() * share, 0}, color, uv.Min() + uv.Size() * share, {}};
  };
  AddQuad(std::array{corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
}

}  // namespace kv

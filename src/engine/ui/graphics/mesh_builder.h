// Collects the vertices and triangles of one graphic.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/rect.h"
#include "engine/base/type.h"

namespace kv {

struct UIVertex {
  Vector3 position;
  Color color = kWhite;
  Vector2 uv0;
  Vector2 uv1;
};

template <>
constexpr std::string_view ValueTypeName<UIVertex>() {
  return "Engine.UIVertex";
}

// Reused for every rebuild, so filling it allocates only while it grows.
class MeshBuilder {
 public:
  void Clear();
  void AddVertex(const UIVertex& vertex);
  void AddTriangle(int a, int b, int c);  // throws for a vertex that is not there
  // As the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(std::span<const UIVertex, 4> corners);
  // One quad, clockwise from its upper left corner.
  void AddRect(Rect rect, Rect uv, Color color);

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  std::span<UIVertex> Vertices() { return vertices_; }
  std::span<const UIVertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace kv

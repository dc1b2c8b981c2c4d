// Triangles and their vertices. Seen from its front, a triangle runs clockwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/bounds.h"

namespace kv {

// Any thread may use it. Each optional channel is empty, or as long as `positions`.
struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<std::vector<std::uint32_t>> submeshes;  // three indices for each triangle
  // The way in which the first texture coordinate grows, and in w (1 or -1) the side to which the
  // second does. Kept for those who read the mesh; shaders are not given them, nor are they stored.
  std::vector<Vector4> tangents = {};

  // Throws a Format error for a channel of the wrong length, an index outside the vertices, or a
  // position that is not finite.
  void Validate() const;
};

// The form in which kvpack stores an imported model. Decoding a damaged one throws a Format error.
std::string EncodeMesh(const MeshData& mesh);
MeshData DecodeMesh(std::string_view file);

// The vertices from `first` up to, but not including, `end`.
struct VertexRange {
  std::size_t first = 0;
  std::size_t end = 0;
};

class Mesh : public Asset {
  KV_TYPE(Asset)

 public:
  Mesh() = default;
  explicit Mesh(MeshData data);

  const MeshData& Data() const { return data_; }
  void SetData(MeshData data);  // validates it first
  // For a mesh that changes all the time and is never culled: the caller keeps the data valid, and
  // the bounds stay as they are.
  MeshData& ChangeInPlace() {
    MarkAllChanged();
    return data_;
  }
  // The same for a change of some vertices' values alone: the caller writes no vertex outside the
  // range, and changes neither the number of vertices, nor which channels there are, nor the
  // triangles. A range beyond the vertices throws an OutOfRange error.
  MeshData& ChangeVertices(VertexRange range);
  // For the mesh's one copy on a device: the vertices changed since the last call (an empty range
  // when nothing has), which are all that the copy must renew; or none when more than vertices
  // have changed, and the copy must be made anew.
  std::optional<VertexRange> TakeChangedVertices() const;
  const Bounds& GetBounds() const { return bounds_; }
  void RecalculateNormals();

 private:
  void MarkAllChanged();

  MeshData data_;
  Bounds bounds_;
  mutable std::optional<VertexRange> changedVertices_;  // none after a change of anything else
};

}  // namespace kv

// Triangles and their vertices. Seen from its front, a triangle runs clockwise.
#pragma once

#include <cstdint>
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

  // Throws a Format error for a channel of the wrong length, an index outside the vertices, or a
  // position that is not finite.
  void Validate() const;
};

// The form in which kvpack stores an imported model. Decoding a damaged one throws a Format error.
std::string EncodeMesh(const MeshData& mesh);
MeshData DecodeMesh(std::string_view file);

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
    MarkChanged();
    return data_;
  }
  const Bounds& GetBounds() const { return bounds_; }
  void RecalculateNormals();

 private:
  MeshData data_;
  Bounds bounds_;
};

}  // namespace kv

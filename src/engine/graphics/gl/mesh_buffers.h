// A mesh's copy on the graphics card.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/assets/mesh.h"
#include "engine/graphics/gl/name.h"

namespace kv {

class MeshBuffers : public Asset::DeviceCopy {
 public:
  // Brought up to date, and bound for drawing.
  static const MeshBuffers& Bind(const Mesh& mesh);

  void Draw(int submesh) const;  // one that the mesh has
  void DrawInstanced(int submesh, int instances) const;

 private:
  void UploadVertices(const MeshData& mesh, GLenum usage);
  void UploadIndices(const MeshData& mesh, GLenum usage);
  bool CanRewrite(const MeshData& mesh) const;
  void RewriteVertices(const MeshData& mesh, VertexRange range);

  GlName vertexArray_{GlName::Kind::VertexArray};
  GlName vertices_{GlName::Kind::Buffer};
  GlName indices_{GlName::Kind::Buffer};
  std::vector<std::size_t> starts_;  // of each submesh among the indices, and then their end
  // What the vertex storage was last allocated for.
  GLenum usage_ = GL_NONE;
  std::size_t vertexCount_ = 0;
  unsigned channels_ = 0;  // bit i for the attribute at location i
};

}  // namespace kv

#include "pack/model.h"

#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>

#include "pack/model_files.h"
#include "pack/source_error.h"

namespace kv {
namespace {

constexpr float kCreaseAngle = 60;  // degrees; generated normals keep a sharper edge hard

constexpr unsigned kSteps = aiProcess_ValidateDataStructure | aiProcess_GlobalScale |
                            aiProcess_Triangulate | aiProcess_SortByPType |
                            aiProcess_GenSmoothNormals | aiProcess_JoinIdenticalVertices;

Vector3 ToVector(const aiVector3D& v) { return {v.x, v.y, v.z}; }

Matrix4 ToMatrix(const aiMatrix4x4& m) {
  return {m.a1, m.b1, m.c1, m.d1, m.a2, m.b2, m.c2, m.d2,
          m.a3, m.b3, m.c3, m.d3, m.a4, m.b4, m.c4, m.d4};
}

// Gathers the meshes of a tree of nodes into one.
class Baker {
 public:
  explicit Baker(const aiScene& scene) : scene_(scene) {}

  MeshData Bake() && {
    // Assimp's space is right-handed, with z towards the viewer.
    AddNode(*scene_.mRootNode, glm::scale(Matrix4(1), Vector3(1, 1, -1)));
    // A channel that only some parts have is filled up for the others.
    if (!mesh_.colors.empty()) mesh_.colors.resize(mesh_.positions.size(), kWhite);
    if (!mesh_.uv.empty()) mesh_.uv.resize(mesh_.positions.size());
    if (!mesh_.uv2.empty()) mesh_.uv2.resize(mesh_.positions.size());
    for (auto& [material, indices] : byMaterial_) mesh_.submeshes.push_back(std::move(indices));
    return std::move(mesh_);
  }

 private:
  void AddNode(const aiNode& node, const Matrix4& parent) {
    const Matrix4 transform = parent * ToMatrix(node.mTransformation);
    for (const unsigned index : std::span(node.mMeshes, node.mNumMeshes)) {
      const aiMesh& part = *scene_.mMeshes[index];
      if (!(part.mPrimitiveTypes & aiPrimitiveType_TRIANGLE)) continue;
      AddTriangles(part, transform);
      AddChannels(part);
      AddVertices(part, transform);
    }
    for (const aiNode* child : std::span(node.mChildren, node.mNumChildren)) {
      AddNode(*child, transform);
    }
  }

  // A mirroring transform, as the change of handedness is, turns triangles inside out.
  void AddTriangles(const aiMesh& part, const Matrix4& transform) {
    const bool mirrors = glm::determinant(transform) < 0;
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    std::vector<std::uint32_t>& indices = byMaterial_[part.mMaterialIndex];
    for (const aiFace& face : std::span(part.mFaces, part.mNumFaces)) {
      if (face.mNumIndices != 3) continue;
      for (const int corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
        indices.push_back(first + face.mIndices[corner]);
      }
    }
  }

  void AddChannels(const aiMesh& part) {
    AddUv(part, 0, mesh_.uv);
    AddUv(part, 1, mesh_.uv2);
    if (!part.HasVertexColors(0)) return;
    mesh_.colors.resize(mesh_.positions.size(), kWhite);
    for (const aiColor4D& color : std::span(part.mColors[0], part.mNumVertices)) {
      mesh_.colors.push_back({color.r, color.g, color.b, color.a});
    }
  }

  // Assimp already puts the origin at the bottom left, whatever the format.
  void AddUv(const aiMesh& part, unsigned set, std::vector<Vector2>& channel) const {
    if (!part.HasTextureCoords(set)) return;
    channel.resize(mesh_.positions.size());
    for (const aiVector3D& uv : std::span(part.mTextureCoords[set], part.mNumVertices)) {
      channel.emplace_back(uv.x, uv.y);
    }
  }

  void AddVertices(const aiMesh& part, const Matrix4& transform) {
    const glm::mat3 forNormals = glm::inverseTranspose(glm::mat3(transform));
    for (unsigned i = 0; i < part.mNumVertices; ++i) {
      mesh_.positions.emplace_back(transform * Vector4(ToVector(part.mVertices[i]), 1));
      const Vector3 normal =
          part.HasNormals() ? glm::normalize(forNormals * ToVector(part.mNormals[i])) : kUp;
      // A triangle without area, or a node scaled flat, has no direction to give.
      mesh_.normals.push_back(std::isfinite(glm::length(normal)) ? normal : kUp);
    }
  }

  const aiScene& scene_;
  MeshData mesh_;
  std::map<unsigned, std::vector<std::uint32_t>> byMaterial_;
};

}  // namespace

MeshData ImportModel(const std::string& path, SourceReader& reader) {
  Assimp::Importer importer;
  importer.SetIOHandler(std::make_unique<ModelFiles>(reader).release());  // which it then owns
  importer.SetPropertyFloat(AI_CONFIG_PP_GSN_MAX_SMOOTHING_ANGLE, kCreaseAngle);
  // Or a file with only a skeleton would get a made-up mesh.
  importer.SetPropertyBool(AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
  const aiScene* scene = importer.ReadFile(path, kSteps);
  if (!scene) throw SourceError(path, importer.GetErrorString());

  MeshData mesh = Baker(*scene).Bake();
  if (mesh.submeshes.empty()) throw SourceError(path, "the model has no triangles");
  try {
    mesh.Validate();
  } catch (const Error& error) {
    throw SourceError(path, error.what());
  }
  return mesh;
}

}  // namespace kv

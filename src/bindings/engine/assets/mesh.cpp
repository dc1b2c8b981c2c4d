/*
 * Lets scripts build a mesh from lists and read back its vertices, counts and bounds. The
 * constructor moves the lists into a MeshData, and the properties have no setters, so scripts
 * supply the geometry once, at construction.
 */
#include "engine/assets/mesh.h"

#include "bindings/engine/assets.h"
#include "script/class.h"

namespace kv {
namespace {

// Indices count from 0; the last two lists may be left out.
Handle<Mesh> CreateMesh(std::vector<Vector3> positions, std::vector<std::uint32_t> triangles,
                        std::vector<Vector2> uv, std::vector<Color> colors) {
  // All triangles go into one submesh, so subMeshCount starts at 1 here, even for an empty
  // triangle list.
  auto mesh = MakeCounted<Mesh>(MeshData{.positions = std::move(positions),
                                         .normals = {},
                                         .colors = std::move(colors),
                                         .uv = std::move(uv),
                                         .uv2 = {},
                                         .submeshes = {std::move(triangles)}});
  // The normals were left empty above, so the mesh has to work them out before it is handed over.
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

void Lua_Engine_Mesh::reg(lua_State* l) {
  script::Class<Mesh, Object>(l, "Engine.Mesh")
      .Constructor<&CreateMesh>()
      .Property<[](const Mesh& mesh) { return mesh.Data().positions; }>("vertices")
      .Property<[](const Mesh& mesh) { return mesh.Data().positions.size(); }>("vertexCount")
      .Property<[](const Mesh& mesh) { return mesh.Data().submeshes.size(); }>("subMeshCount")
      .Property<&Mesh::GetBounds>("bounds");
}

}  // namespace kv

/*
 * Offers a camera one draw for each submesh that has a material, taking the mesh from the
 * MeshFilter on the same object. The mesh is looked up at every call, so a swapped one counts from
 * the next call on.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/lightmaps.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type MeshFilter::kType =
    Describe<MeshFilter>("Engine.MeshFilter").Field<&MeshFilter::sharedMesh>("mesh");

const Type MeshRenderer::kType = Describe<MeshRenderer>("Engine.MeshRenderer");

Bounds MeshRenderer::WorldBounds() const {
  const Mesh* mesh = FindMesh();
  return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::AddDraws(DrawList& list) const {
  const Mesh* mesh = FindMesh();
  if (!mesh) return;
  const Matrix4& pose = GetTransform().LocalToWorld();
  const Vector3 center = pose * Vector4(mesh->GetBounds().center, 1);
  // The draws get the address of a member, which outlives this call as a local would not. The next
  // call may write it again.
  const bool lightmapped =
      LightmapSettings::SetProperties(lightmapIndex, lightmapScaleOffset, lightmap_);
  const ShaderProperties* properties = lightmapped ? &lightmap_ : nullptr;
  // The shorter list decides: three submeshes with two materials give two draws, and surplus
  // materials are ignored.
  const std::size_t count = std::min(mesh->Data().submeshes.size(), sharedMaterials.size());
  for (std::size_t submesh = 0; submesh < count; ++submesh) {
    if (const Material* material = sharedMaterials[submesh].Get()) {
      list.Add({*mesh, *material, pose, static_cast<int>(submesh), properties}, center);
    }
  }
}

const Mesh* MeshRenderer::FindMesh() const {
  const MeshFilter* filter = GetSceneObject().GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.Get() : nullptr;
}

}  // namespace kv

// A collider with the shape of a mesh's triangles.
#pragma once

#include "engine/assets/mesh.h"
#include "engine/physics/collider.h"

namespace kv {

// A surface, not a solid: rays hit only the fronts of its triangles, and what lies wholly inside it
// does not touch it. After changing the mesh's data, set the mesh again.
class MeshCollider : public Collider {
  KV_TYPE(Collider)

 public:
  Mesh* SharedMesh() const { return mesh_.Get(); }
  void SetSharedMesh(Handle<Mesh> mesh) { Reshape(mesh_, std::move(mesh)); }

 private:
  ColliderShape WorldShape() const override;

  Handle<Mesh> mesh_;
};

}  // namespace kv

// A collider with the shape of a mesh's triangles.
#pragma once

#include "engine/assets/mesh.h"
#include "engine/physics/collider.h"

namespace kv {

class MeshCollider : public Collider {
  KV_TYPE(Collider)

 public:
  Mesh* SharedMesh() const;
  void SetSharedMesh(Handle<Mesh> mesh);
};

}  // namespace kv

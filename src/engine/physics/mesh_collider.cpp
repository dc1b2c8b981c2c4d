/*
 * Gives a mesh collider its mesh's shape under the current transform, or an empty one while no
 * mesh is set.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/base/describe.h"
#include "engine/physics/collision/collider_shape.h"

namespace kv {

const Type MeshCollider::kType =
    Describe<MeshCollider>("Engine.MeshCollider").Field<&MeshCollider::mesh_>("mesh");

ColliderShape MeshCollider::WorldShape() const {
  return mesh_ ? ColliderShape::OfMesh(GetTransform(), *mesh_) : ColliderShape();
}

}  // namespace kv

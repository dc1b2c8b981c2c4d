// Draws a mesh at its object's pose.
#pragma once

#include "engine/assets/mesh.h"
#include "engine/graphics/renderer.h"

namespace kv {

// Holds the mesh for the renderer on the same object.
class MeshFilter : public Component {
  KV_TYPE(Component)

 public:
  Handle<Mesh> sharedMesh;
};

class MeshRenderer : public Renderer {
  KV_TYPE(Renderer)

 public:
  Bounds WorldBounds() const override;
};

}  // namespace kv

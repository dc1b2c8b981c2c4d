// Draws a mesh at its object's pose.
#pragma once

#include "engine/assets/mesh.h"
#include "engine/assets/shader_properties.h"
#include "engine/graphics/renderer.h"

namespace kv {

// Holds the mesh for the renderer on the same object.
class MeshFilter : public Component {
  KV_TYPE(Component)

 public:
  Handle<Mesh> sharedMesh;
};

// A submesh without a material is left out. With a lightmap index in LightmapSettings' list, its
// draws carry that lightmap.
class MeshRenderer : public Renderer {
  KV_TYPE(Renderer)

 public:
  Bounds WorldBounds() const override;  // without a mesh, the object's position alone

 private:
  void AddDraws(DrawList& list) const override;
  const Mesh* FindMesh() const;

  mutable ShaderProperties lightmap_;  // good until the camera submits
};

}  // namespace kv

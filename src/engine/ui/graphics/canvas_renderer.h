// Holds the mesh that one user-interface element gives its canvas to draw.
#pragma once

#include "engine/assets/material.h"
#include "engine/ui/graphics/mesh_builder.h"
#include "engine/ui/layout/ui_behaviour.h"

namespace kv {

// Neighbours with the same material and texture are drawn as one batch.
class CanvasRenderer : public UIBehaviour {
  KV_TYPE(UIBehaviour)

 public:
  void SetMesh(const MeshBuilder& mesh);  // copied; in the object's own space
  const MeshBuilder& GetMesh() const;
  // None stands for the default material, and for plain white.
  void SetMaterial(Handle<Material> material, Handle<Texture> texture);
  void Clear();

  // Multiplies the vertices' colours, without a rebuild.
  Color GetColor() const;
  void SetColor(Color color);
  float GetAlpha() const;
  void SetAlpha(float alpha);
};

}  // namespace kv

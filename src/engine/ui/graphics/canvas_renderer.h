// Holds the mesh that one user-interface element gives its canvas to draw.
#pragma once

#include "engine/assets/material.h"
#include "engine/ui/graphics/mesh_builder.h"
#include "engine/ui/layout/ui_behaviour.h"

namespace kv {

class Canvas;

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

 private:
  friend class CanvasBatches;

  void OnEnable() override { RectTransform::NoteOrderChange(); }
  void OnDisable() override { RectTransform::NoteOrderChange(); }
  void OnTransformChanged() override { MarkVerticesChanged(); }

  void MarkVerticesChanged();
  void MarkBatchingChanged();

  MeshBuilder mesh_;
  Handle<Material> material_;
  Handle<Texture> texture_;
  Color color_ = kWhite;

  // Where its vertices lie, once its canvas has batched it.
  Handle<Canvas> canvas_;
  std::uint64_t merge_ = 0;
  std::size_t batch_ = 0;
  std::size_t firstVertex_ = 0;
  bool awaitsRewrite_ = false;
};

}  // namespace kv

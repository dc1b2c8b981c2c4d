// Effects that put shifted, recoloured copies of a graphic behind it.
#pragma once

#include "engine/ui/graphics/mesh_effect.h"

namespace kv {

// One copy, shifted by the distance.
class Shadow : public MeshEffect {
  KV_TYPE(MeshEffect)

 public:
  Color EffectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { Change(effectColor_, color); }
  Vector2 EffectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance) { Change(effectDistance_, distance); }
  // Whether the copies fade with the graphic's vertices.
  bool UsesGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use) { Change(useGraphicAlpha_, use); }

  void ModifyMesh(MeshBuilder& mesh) override;

 protected:
  void PutCopiesBehind(MeshBuilder& mesh, std::span<const Vector2> shifts) const;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkGraphicDirty();
  }

  Color effectColor_{0, 0, 0, 0.5F};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

// Four copies, shifted by the distance towards each corner.
class Outline : public Shadow {
  KV_TYPE(Shadow)

 public:
  void ModifyMesh(MeshBuilder& mesh) override;
};

}  // namespace kv

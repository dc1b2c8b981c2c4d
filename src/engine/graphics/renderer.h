// Components that give cameras something to draw.
#pragma once

#include <vector>

#include "engine/assets/material.h"
#include "engine/base/bounds.h"
#include "engine/scene/behaviour.h"

namespace kv {

class Renderer : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  std::vector<Handle<Material>> sharedMaterials;  // one for each submesh
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};

  Material* SharedMaterial() const;  // the first
  void SetSharedMaterial(Handle<Material> material);
  // The first material, made this renderer's own copy when it was still shared.
  Material* OwnMaterial();

  virtual Bounds WorldBounds() const = 0;
  bool IsVisible() const;  // some camera saw it in this frame or the last
};

}  // namespace kv

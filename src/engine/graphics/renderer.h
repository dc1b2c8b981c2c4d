// Components that give cameras something to draw.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/material.h"
#include "engine/base/bounds.h"
#include "engine/scene/behaviour.h"

namespace kv {

class DrawList;

class Renderer : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // In the order of enabling; good until a renderer is enabled or disabled.
  static std::span<Renderer* const> AllEnabled();

  std::vector<Handle<Material>> sharedMaterials;  // one for each submesh
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};

  Material* SharedMaterial() const;  // the first
  void SetSharedMaterial(Handle<Material> material);
  // The first material, made this renderer's own copy when it was still shared.
  Material* OwnMaterial();

  virtual Bounds WorldBounds() const = 0;
  bool IsVisible() const;  // some camera saw it in this frame or the last

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Camera;

  void MarkSeen();
  virtual void AddDraws(DrawList& list) const = 0;

  ListPlace place_;
  std::optional<std::int64_t> lastSeenFrame_;
  std::optional<std::uint64_t> ownMaterialId_;
};

}  // namespace kv

// Makes the meshes at and below its object walkable.
#pragma once

#include <memory>
#include <span>

#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/scene/behaviour.h"

namespace kv {

// Queries see it while it is enabled. What was built stays where it was built, whatever moves.
class NavMeshSurface : public Behaviour, public NavMeshSettings {
  KV_TYPE(Behaviour)

 public:
  static std::span<const NavMeshSurface* const> Enabled();

  // From the mesh filters of the active objects. When it throws, the earlier mesh stays.
  void Build();
  const NavMeshData* Data() const { return data_.get(); }  // null when there is nowhere to stand

  int layerMask = ~0;
  bool buildOnStart = true;  // unless Build was called before

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::unique_ptr<NavMeshData> data_;
  bool buildCalled_ = false;
};

}  // namespace kv

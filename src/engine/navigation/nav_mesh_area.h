// Gives the geometry at or below its object an area number, which a query's mask can exclude.
#pragma once

#include "engine/scene/component.h"

namespace kv {

// The nearest one above a mesh counts. It is read when a surface is built.
class NavMeshArea : public Component {
  KV_TYPE(Component)

 public:
  static constexpr int kWalkable = 0;
  static constexpr int kNotWalkable = 1;  // whatever the mask
  static constexpr int kCount = 16;       // Detour filters by 16 bits

  int area = kWalkable;
};

}  // namespace kv

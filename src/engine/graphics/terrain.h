// Ground given as a grid of heights, which answers how high it lies. It is not drawn.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace kv {

// It stands on its object's position, neither turned nor scaled, and spans size.x along x and
// size.z along z. Heights run row by row along z, each row along x, from 0 to 1 of size.y.
class Terrain : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The first enabled terrain; null when there is none.
  static Terrain* Active();

  Vector3 size{100, 30, 100};
  int heightmapResolution = 0;  // points along each side
  std::vector<float> heights;   // resolution x resolution

  // Over the object's height, at the point's x and z, between the four nearest heights; a point
  // off the grid takes the edge's. Throws for heights that do not fill the grid.
  float SampleHeight(Vector3 worldPosition) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ListPlace place_;
};

}  // namespace kv

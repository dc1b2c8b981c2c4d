// Works out, with Recast, where on a heap of triangles an agent can stand.
#pragma once

#include <memory>
#include <span>

#include "engine/base/math.h"

namespace kv {

class NavMeshData;

struct NavMeshSettings {
  float agentRadius = 0.5F;
  float agentHeight = 2;
  float agentSlope = 45;    // degrees
  float agentClimb = 0.5F;  // the highest step; a slope may not rise by more over two cells
  float cellSize = 0.25F;   // the grain of the mesh: halving it costs four times as much
};

// In world space, and clockwise when seen from the side that is walked on.
struct NavTriangle {
  Vector3 a, b, c;
  int area = 0;
};

// Null when there is nowhere to stand. Throws for senseless settings, and for geometry that is too
// large for the cell size.
std::unique_ptr<NavMeshData> BuildNavMesh(std::span<const NavTriangle> triangles,
                                          const NavMeshSettings& settings);

}  // namespace kv

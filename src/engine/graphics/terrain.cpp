/*
 * Answers height queries from a square grid stretched over size.x by size.z. SampleHeight turns a
 * world point into fractional grid places, picks the cell around them and blends its four corners.
 * Enabled terrains enter a shared list and leave it when disabled, and Active reads the front of
 * that list.
 */
#include "engine/graphics/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/scene/transform.h"

namespace kv {
namespace {

OrderedList<Terrain> enabledTerrains;

// Where the coordinate falls among `points` points spread over `extent`.
float GridPlace(float coordinate, float extent, int points) {
  // With 5 points over an extent of 100, coordinate 30 gives 30 / 100 * 4 = 1.2: a fifth of the
  // way from point 1 to point 2.
  const float place = extent > 0 ? coordinate / extent * static_cast<float>(points - 1) : 0;
  // Clamping would let NaN through, and the caller's cast of it to int would be undefined.
  return std::isnan(place) ? 0 : std::clamp(place, 0.0F, static_cast<float>(points - 1));
}

}  // namespace

const Type Terrain::kType = Describe<Terrain>("Engine.Terrain")
                                .Field<&Terrain::size>("size")
                                .Field<&Terrain::heightmapResolution>("heightmapResolution")
                                .Field<&Terrain::heights>("heights");

Terrain* Terrain::Active() {
  const auto terrains = enabledTerrains.Items();
  return terrains.empty() ? nullptr : terrains.front();
}

void Terrain::OnEnable() { enabledTerrains.Append(*this, place_); }
void Terrain::OnDisable() { enabledTerrains.Remove(place_); }

float Terrain::SampleHeight(Vector3 worldPosition) const {
  const int points = heightmapResolution;
  if (points < 1 || heights.size() != static_cast<std::size_t>(points) * points) {
    throw Error(ErrorKind::InvalidOperation, "a terrain of {} points a side has {} heights", points,
                heights.size());
  }
  const Vector3 local = worldPosition - GetTransform().Position();
  const float x = GridPlace(local.x, size.x, points);
  const float z = GridPlace(local.z, size.z, points);
  // The last cell starts at points - 2, so with 5 points the far edge, 4, gives column 3 and
  // across 1. A grid of one point uses column 0, and the lookup below clamps the neighbour's
  // index.
  const int column = std::min(static_cast<int>(x), std::max(points - 2, 0));
  const int row = std::min(static_cast<int>(z), std::max(points - 2, 0));
  const auto at = [&](int i, int j) {
    return heights[static_cast<std::size_t>(std::min(j, points - 1)) * points +
                   std::min(i, points - 1)];
  };
  const float across = x - static_cast<float>(column);
  const float along = z - static_cast<float>(row);
  const float near = std::lerp(at(column, row), at(column + 1, row), across);
  const float far = std::lerp(at(column, row + 1), at(column + 1, row + 1), across);
  return std::lerp(near, far, along) * size.y;
}

}  // namespace kv

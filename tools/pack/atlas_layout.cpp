/*
 * Places rectangles in rows for one of two sheet widths. The first width is the side of a square
 * with the rectangles' total area; the second, the longest side allowed, is tried only when the
 * first layout is too large.
 */
#include "pack/atlas_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <numeric>

namespace kv {
namespace {

// Rows from the bottom up. With the tallest first, little room is lost above the others.
AtlasLayout FillRows(const std::vector<glm::ivec2>& sizes, int width) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so rectangles of equal height keep the order given.
  std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return sizes[i].y; });

  AtlasLayout layout{.corners = std::vector<glm::ivec2>(sizes.size())};
  glm::ivec2 corner(0, 0);
  for (const std::size_t i : order) {
    // At width 10, a 6 by 5 rectangle followed by a 5 by 4 one needs 11, so the second starts a
    // row at y = 5.
    if (corner.x + sizes[i].x > width) corner = {0, layout.size.y};
    layout.corners[i] = corner;
    layout.size = glm::max(layout.size, corner + sizes[i]);
    corner.x += sizes[i].x;
  }
  return layout;
}

}  // namespace

std::optional<AtlasLayout> LayOutAtlas(const std::vector<glm::ivec2>& sizes, int longestSide) {
  double area = 0;
  for (const glm::ivec2& size : sizes) area += static_cast<double>(size.x) * size.y;
  const int squareSide = static_cast<int>(std::ceil(std::sqrt(area)));

  for (const int width : {squareSide, longestSide}) {
    AtlasLayout layout = FillRows(sizes, width);
    if (std::max(layout.size.x, layout.size.y) <= longestSide) return layout;
  }
  return std::nullopt;
}

}  // namespace kv

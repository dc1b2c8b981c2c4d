// Arranges rectangles on one sheet, without overlap.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace kv {

struct AtlasLayout {
  glm::ivec2 size = {0, 0};
  std::vector<glm::ivec2> corners;  // the lower left one of each rectangle, in the order given
};

// Aims at a square sheet. None when the rectangles do not fit within `longestSide` both ways.
std::optional<AtlasLayout> LayOutAtlas(const std::vector<glm::ivec2>& sizes, int longestSide);

}  // namespace kv

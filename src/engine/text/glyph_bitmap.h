// The picture of one glyph.
#pragma once

#include <cstdint>
#include <vector>

namespace kv {

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // of its upper left corner, from the pen on the baseline, y up
  int top = 0;
  std::vector<std::uint8_t> coverage;  // top row first
};

}  // namespace kv

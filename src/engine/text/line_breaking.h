// Divides measured text into lines.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/text/text_unit.h"

namespace kv {

struct LineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;  // past its line end, if it has one
  float width = 0;      // without the spaces at which it was wrapped
};

// Gives at least one line. Latin text wraps after spaces and hyphens, Chinese anywhere, and a word
// that is wider than a line wherever it must. A line takes at least one character.
void BreakLines(std::span<const TextUnit> units, float maxWidth, std::vector<LineSpan>& lines);

}  // namespace kv

/*
 * BreakLines calls LineFrom again and again, each time from the end of the line before, so the
 * spans join without gaps and cover all units. LineFrom walks forward, remembers the latest place
 * to wrap, and goes back to it once a unit passes the width.
 */
#include "engine/text/line_breaking.h"

#include <optional>

namespace kv {
namespace {

using Kind = TextUnit::Kind;

bool IsSpace(const TextUnit& unit) { return unit.codePoint == ' ' || unit.codePoint == '\t'; }

// Pictures, and the East Asian scripts with their punctuation, need no space to wrap at.
bool StandsAlone(const TextUnit& unit) {
  const char32_t c = unit.codePoint;
  return unit.kind == Kind::Quad || (c >= 0x2E80 && c < 0xA000) || (c >= 0xAC00 && c < 0xD7B0) ||
         (c >= 0xF900 && c < 0xFB00) || (c >= 0xFE30 && c < 0xFE50) ||
         (c >= 0xFF00 && c < 0xFFF0) || (c >= 0x1F000 && c < 0x40000);
}

bool MayWrapBetween(const TextUnit& before, const TextUnit& after) {
  return IsSpace(before) || before.codePoint == '-' || StandsAlone(before) || StandsAlone(after);
}

struct Line {
  LineSpan span;
  bool last = false;
};

Line LineFrom(std::size_t begin, std::span<const TextUnit> units, float maxWidth) {
  float width = 0;
  float inkedWidth = 0;
  const TextUnit* previous = nullptr;
  std::optional<LineSpan> wrapped;
  for (std::size_t at = begin; at < units.size(); ++at) {
    const TextUnit& unit = units[at];
    if (unit.kind == Kind::Hidden) continue;
    // The line end belongs to the line it closes. A text that ends with one therefore gets a
    // further, empty line.
    if (unit.kind == Kind::LineEnd) return {{begin, at + 1, width}};
    width += unit.advance;
    // Spaces hang over the edge.
    if (!IsSpace(unit)) {
      const LineSpan upToHere{begin, at, inkedWidth};
      // Noted before the width is tested, so that the unit that is too wide can itself start the
      // next line. With advances of 10 and a width of 35, "ab cd" overflows at 'c' and gives the
      // span 0 to 3 with width 20.
      if (previous && MayWrapBetween(*previous, unit)) wrapped = upToHere;
      // Without a previous unit the line would end where it began, and BreakLines would not come
      // to an end.
      if (previous && width > maxWidth) return {wrapped.value_or(upToHere)};
      inkedWidth = width;
    }
    previous = &unit;
  }
  return {{begin, units.size(), width}, true};
}

}  // namespace

void BreakLines(std::span<const TextUnit> units, float maxWidth, std::vector<LineSpan>& lines) {
  lines.clear();
  for (Line line; !line.last;) {
    line = LineFrom(line.span.end, units, maxWidth);
    lines.push_back(line.span);
  }
}

}  // namespace kv

// How a stretch of text looks.
#pragma once

#include "engine/base/math.h"

namespace kv {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };  // two bits

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Has(FontStyle style, FontStyle part) { return (style | part) == style; }

struct TextStyle {
  Color color = kWhite;
  float size = 0;
  FontStyle fontStyle = FontStyle::Normal;
};

}  // namespace kv

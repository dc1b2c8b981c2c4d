// One 16-bit unit of a text, on its way from mark-up to lines.
#pragma once

#include "engine/text/text_style.h"

namespace kv {

struct TextUnit {
  enum class Kind {
    Character,
    Quad,  // the first unit of a quad tag: room for a picture, as high as the style's size
    LineEnd,
    Hidden,  // mark-up, a control character, or the second half of a surrogate pair
  };

  Kind kind = Kind::Hidden;
  char32_t codePoint = 0;
  TextStyle style;
  float aspect = 1;   // a quad's width for each unit of its height
  float advance = 0;  // filled in by whoever knows the font, before lines are broken
};

}  // namespace kv

// Colours written as in HTML.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace kv {

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or a basic name such as "red", in either case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace kv

// Atlases in bundles, as kvpack writes them.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/bundles.h"

namespace kv {

// The picture "atlas.png", with a sprite 4 by 4 pixels for each name in its sidecar, side by side,
// and the sprite asset "atlas.asset" that lists them in that order.
inline TestBundle AtlasBundle(std::string_view atlas, const std::vector<std::string>& sprites,
                              Color color = kWhite) {
  std::vector<std::string> rects;
  std::vector<std::string> references;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    rects.push_back(fmt::format(R"({{"name": "{}", "rect": [{}, 0, 4, 4]}})", sprites[i], 4 * i));
    references.push_back(fmt::format(R"({{"asset": "{}.png", "name": "{}"}})", atlas, sprites[i]));
  }
  const int width = 4 * std::max<int>(1, static_cast<int>(sprites.size()));
  std::string bundle = fmt::format("{}.ab", atlas);
  std::ranges::replace(bundle, '/', '_');
  return {bundle,
          {{fmt::format("{}.png", atlas), PlainPng(width, 4, color)},
           {fmt::format("{}.png.meta", atlas),
            fmt::format(R"({{"filter": "point", "sprites": [{}]}})", fmt::join(rects, ", "))},
           {fmt::format("{}.asset", atlas),
            fmt::format(R"({{"type": "Sdf.SpriteAsset", "spriteSheet": {{"asset": "{}.png"}},
                            "sprites": [{}]}})",
                        atlas, fmt::join(references, ", "))}}};
}

}  // namespace kv

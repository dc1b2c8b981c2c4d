// How the path of an image names an atlas and one of its sprites.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"

namespace kv {

inline constexpr std::string_view kPngExtension = ".png";

// "UI/Atlas/Common/Btn_OK.png" names the sprite "btn_ok" of the atlas "ui/atlas/common".
struct AtlasPath {
  // None for a path that is no atlas path, or that has no '/'.
  static std::optional<AtlasPath> Parse(std::string_view path);

  // The resource path of the atlas's image.
  std::string ImagePath() const { return atlas + std::string(kPngExtension); }

  std::string atlas;
  std::string sprite;
};

// Removes every ".png", wherever it stands.
std::string WithoutPng(std::string_view path);

}  // namespace kv

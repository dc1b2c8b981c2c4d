// Finds the assets among the files of assets/.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

inline constexpr std::string_view kSpriteAssetExtension = ".asset";

// What becomes one asset: a file, or the images of an atlas folder. An atlas gives two, which go
// into one bundle: its picture ".png" with the sprites in its sidecar, and beside that the sprite
// asset ".asset" that texts on distance fields show them from.
struct Source {
  bool IsAtlas() const { return !images.empty(); }
  bool IsAtlasSpriteAsset() const { return IsAtlas() && path.ends_with(kSpriteAssetExtension); }
  // Of an atlas's sprite asset.
  std::string PicturePath() const {
    return path.substr(0, path.size() - kSpriteAssetExtension.size()) + ".png";
  }

  std::string path;    // the resource path
  std::string origin;  // below assets/: the file, or the folder with a "/" at its end
  std::vector<std::string> images = {};
};

// In the order of their resource paths, which are distinct and fit into the bundle list.
std::vector<Source> FindSources(const std::filesystem::path& assets);

std::string SidecarOf(const std::string& image);

}  // namespace kv

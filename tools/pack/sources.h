// Finds the assets among the files of assets/.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kv {

// What becomes one asset: a file, or the images of an atlas folder.
struct Source {
  bool IsAtlas() const { return !images.empty(); }

  std::string path;    // the resource path
  std::string origin;  // below assets/: the file, or the folder with a "/" at its end
  std::vector<std::string> images = {};
};

// In the order of their resource paths, which are distinct and fit into the bundle list.
std::vector<Source> FindSources(const std::filesystem::path& assets);

std::string SidecarOf(const std::string& image);

}  // namespace kv

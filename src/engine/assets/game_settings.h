// Reads game.json, for kvhost and for kvpack.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kv {

// The bundle chosen for a file, or for a folder with a "/" at its end, by its path below assets/.
using BundleGroups = std::map<std::string, std::string>;

struct GameSettings {
  std::string name;
  std::string version = "1.0";
  std::string startScene = "start";
  BundleGroups bundles = {};
};

// Defines the layers and tags of the game's game.json, if it has one, and gives the rest of it.
GameSettings ApplyGameSettings(const std::filesystem::path& root);

}  // namespace kv

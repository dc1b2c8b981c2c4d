// Opens the folder that is a game.
#pragma once

#include <filesystem>
#include <string>

namespace kv {

struct GameFolder {
  std::string startScene;
};

// Reads game.json and sets up the application's names and paths, layers, tags, resources, scenes
// and preferences. Without a data folder, the game's own below the user's data directory is taken.
// Throws, naming the file and the cause, when the folder is no usable game.
GameFolder OpenGameFolder(const std::filesystem::path& folder,
                          const std::filesystem::path& dataFolder = {});

}  // namespace kv

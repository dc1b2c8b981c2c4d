// kvhost's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kv {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

struct Options {
  std::filesystem::path game;
  bool headless = false;
  std::optional<std::int64_t> frames;  // none: until the game quits
  ScreenSize size;
  std::filesystem::path data;  // empty: the game's own folder in the user's data directory
  std::filesystem::path screenshot;
  std::string classPath;  // empty: the desktop answers for the Android side, and no JVM is loaded
};

// None when help was asked for, which is then printed. Throws for a bad command line.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace kv

// What the running game is called, where its files are, and whether it wants to end.
#pragma once

#include <optional>
#include <string>

namespace kv {

class Application {
 public:
  // Set from the game folder before the first scene loads. Paths are absolute, with no final '/'.
  static inline std::string productName;
  static inline std::string version;
  static inline std::string dataPath;             // the read-only package data folder
  static inline std::string streamingAssetsPath;  // movies and other loose package files
  static inline std::string persistentDataPath;   // writable, and kept across runs

  // The run ends after the current frame. The first code given holds.
  static void Quit(int code) {
    if (!exitCode_) exitCode_ = code;
  }
  static std::optional<int> ExitCode() { return exitCode_; }

 private:
  static inline std::optional<int> exitCode_;
};

}  // namespace kv

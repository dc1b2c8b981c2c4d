// The key-value store for small settings, kept across runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

// A key holds an integer, a number or a text; asking for another kind gives the fallback.
class Preferences {
 public:
  // Reads the file when it exists. A damaged one is logged and counts as empty.
  static void Open(const std::filesystem::path& file);
  // Writes the file when something has changed. The frame loop calls it as a frame ends.
  static void Save();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace kv

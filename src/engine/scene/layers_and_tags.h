// The names that a game gives to its 32 layers, and the tags that it defines.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Built in: 0 "Default", 2 "Ignore Raycast", 4 "Water", 5 "UI".
class Layers {
 public:
  static constexpr int kCount = 32;

  static void Define(int layer, std::string name);
  static int NameToLayer(std::string_view name);  // -1 when no layer has that name
  static std::string LayerToName(int layer);      // empty when it has none
  static void RequireInRange(int layer);
};

// Built in: "Untagged", "MainCamera", "Player".
class Tags {
 public:
  static constexpr std::string_view kUntagged = "Untagged";
  static constexpr std::string_view kMainCamera = "MainCamera";

  static void Define(std::string tag);
  static bool IsDefined(std::string_view tag);
  static void RequireDefined(std::string_view tag);
};

}  // namespace kv

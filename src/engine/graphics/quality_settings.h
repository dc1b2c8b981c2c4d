// How much drawing the game may afford: a level that components read to leave out costly work.
#pragma once

namespace kv {

// Levels count from 0, the cheapest. It outlasts scene loads.
class QualitySettings {
 public:
  static constexpr int kLevelCount = 6;
  static constexpr int kDefaultLevel = 3;

  static int GetQualityLevel();
  static void SetQualityLevel(int level);  // throws outside 0 to kLevelCount - 1
};

}  // namespace kv

// How much the game may spend on its looks, as a level that components read to decide what to draw.
#pragma once

namespace kv {

class QualitySettings {
 public:
  static constexpr int kLevels = 6;  // 0, the least, to 5

  static int GetQualityLevel() { return level; }
  // Clamps the level into range.
  static void SetQualityLevel(int level);

 private:
  static inline int level = 3;
};

}  // namespace kv

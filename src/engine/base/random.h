// The game's source of chance. It belongs to the main thread, and is not fit for secrets.
#pragma once

#include <cstdint>

namespace kv {

class Random {
 public:
  // One seed gives one sequence, on every platform. Without a seed each run has its own.
  static void Seed(std::uint32_t seed);

  static float Value();  // uniform, from 0 up to, not including, 1
  static float Range(float min, float max);
};

}  // namespace kv

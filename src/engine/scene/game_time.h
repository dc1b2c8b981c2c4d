// The clocks of the frame loop, in seconds.
#pragma once

#include <cstdint>

namespace kv {

class Time {
 public:
  static std::int64_t FrameCount();  // 1 during the first frame

  // Game time follows the time scale. Inside a fixed step these give the step's own values.
  static double Now();
  static float DeltaTime();

  static double RealNow();
  static float RealDeltaTime();

  static double FixedNow();
  static float FixedDeltaTime();  // 0.02 at first
  static void SetFixedDeltaTime(float seconds);

  static float TimeScale();
  static void SetTimeScale(float scale);  // throws unless it is from 0 to 100
};

}  // namespace kv

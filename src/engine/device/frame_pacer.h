// Keeps the frames of a window to the display's rate, and measures how long each took.
#pragma once

#include <chrono>

namespace kv {

class FramePacer {
 public:
  // Sleeps for whatever part of a frame's time presenting has not already waited.
  void AwaitTurn();
  // The real seconds since the last call, or since the pacer was made.
  double Lap();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point turn_ = Clock::now();
  Clock::time_point lapStart_ = turn_;
};

}  // namespace kv

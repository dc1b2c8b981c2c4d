// The frame loop's side of the clocks that Time reads.
#pragma once

namespace kv {

class FrameClock {
 public:
  static void BeginFrame(double realSeconds);
  // Answers whether game time has room for another fixed step, and if so enters it.
  static bool BeginFixedStep();
  static void EndFixedStep();
};

// The clock reading at which a wait is over. It is a hair early, so that rounding never costs a
// frame: 0.1F is more than six sixtieths. NaN and negative waits count as 0.
double DueTime(double now, float seconds);

}  // namespace kv

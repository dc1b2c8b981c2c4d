// When delayed calls and waiting routines get their turn.
#pragma once

#include "engine/scene/alarm.h"

namespace kv {

class Schedule {
 public:
  static void CallAfter(Alarm& call, float seconds);
  static void ResumeAfter(Alarm& routine, float seconds);
  static void ResumeAfterReal(Alarm& routine, float seconds);
  static void ResumeAtEndOfFrame(Alarm& routine);
  // For a routine that began its wait earlier, and whose operation has now completed.
  static void ResumeInNextPass(Alarm& routine);

  // Picks the timed waits that end in this frame before any callback can add to them. That is why
  // even a wait of no time lasts until the next frame.
  static void BeginFrame();
  static void RunCallsAndRoutines();
  static void RunEndOfFrameRoutines();
};

}  // namespace kv

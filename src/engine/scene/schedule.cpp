/*
 * Keeps waiting alarms in queues according to what they wait for, and rings them in the passes of
 * a frame. BeginFrame moves the timed waits that are over into the due queues, RunCallsAndRoutines
 * rings calls ahead of routines, and RunEndOfFrameRoutines serves the rest. They share one set of
 * queues, so BeginFrame has to come first in a frame.
 */
#include "engine/scene/schedule.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

// Queues without a clock are filled and emptied with this same time, so everything in them is due.
constexpr double kUntimed = 0;

struct Queues {
  AlarmQueue calls;
  AlarmQueue gameTimeRoutines;
  AlarmQueue realTimeRoutines;
  AlarmQueue releasedRoutines;
  AlarmQueue endOfFrameRoutines;
  AlarmQueue dueCalls;
  AlarmQueue dueRoutines;
};

// Never destroyed, like the behaviours that a run without a shut-down leaves waiting in it.
Queues& TheQueues() {
  static Queues& queues = *new Queues;
  return queues;
}

void Wait(Alarm& alarm, AlarmQueue& queue, double dueTime) {
  alarm.BeginWait();
  queue.Add(alarm, dueTime);
}

}  // namespace

void Schedule::CallAfter(Alarm& call, float seconds) {
  Wait(call, TheQueues().calls, DueTime(Time::Now(), seconds));
}

void Schedule::ResumeAfter(Alarm& routine, float seconds) {
  Wait(routine, TheQueues().gameTimeRoutines, DueTime(Time::Now(), seconds));
}

void Schedule::ResumeAfterReal(Alarm& routine, float seconds) {
  Wait(routine, TheQueues().realTimeRoutines, DueTime(Time::RealNow(), seconds));
}

void Schedule::ResumeAtEndOfFrame(Alarm& routine) {
  Wait(routine, TheQueues().endOfFrameRoutines, kUntimed);
}

void Schedule::ResumeInNextPass(Alarm& routine) {
  // Skips Wait, because BeginWait was already called when the operation started.
  TheQueues().releasedRoutines.Add(routine, kUntimed);
}

void Schedule::BeginFrame() {
  Queues& queues = TheQueues();
  queues.calls.MoveDue(Time::Now(), queues.dueCalls);
  queues.gameTimeRoutines.MoveDue(Time::Now(), queues.dueRoutines);
  queues.realTimeRoutines.MoveDue(Time::RealNow(), queues.dueRoutines);
}

void Schedule::RunCallsAndRoutines() {
  Queues& queues = TheQueues();
  queues.dueCalls.RingAll();
  // Moved after the calls have rung, so a routine that a call releases still runs in this pass.
  // One released by another routine waits for the next pass.
  queues.releasedRoutines.MoveDue(kUntimed, queues.dueRoutines);
  queues.dueRoutines.RingAll();
}

void Schedule::RunEndOfFrameRoutines() {
  Queues& queues = TheQueues();
  // Moved out before ringing, so a routine that asks for the end of the frame again gets the next
  // frame's.
  queues.endOfFrameRoutines.MoveDue(kUntimed, queues.dueRoutines);
  queues.dueRoutines.RingAll();
}

}  // namespace kv

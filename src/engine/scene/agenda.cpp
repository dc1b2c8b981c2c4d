/*
 * Holds a behaviour's routines and delayed calls, and drops them in an order that lets their
 * destructors call back in.
 */
#include "engine/scene/agenda.h"

#include <algorithm>
#include <vector>

#include "engine/scene/schedule.h"

namespace kv {

RoutineId Agenda::Start(Routine routine) {
  RoutineId id;
  id.run_ = RoutineRun::Start(std::move(routine), routines_);
  return id;
}

void Agenda::Stop(const RoutineId& routine) {
  if (const auto run = routine.run_.lock()) run->Stop();
}

void Agenda::StopAllRoutines() {
  // Stop may change routines_, so the loop walks a copy that keeps each run alive.
  const std::vector<std::shared_ptr<RoutineRun>> runs(routines_.begin(), routines_.end());
  for (const auto& run : runs) run->Stop();
}

void Agenda::CallLater(std::string name, float seconds, Action action) {
  const auto call = calls_.emplace(calls_.end());
  call->name = std::move(name);
  call->action = std::move(action);
  call->list = &calls_;
  // List iterators survive changes elsewhere in the list, so Ring can erase its own node by this
  // one.
  call->position = call;
  Schedule::CallAfter(*call, seconds);
}

template <class Predicate>
void Agenda::CancelCallsIf(Predicate matches) {
  std::list<DelayedCall> cancelled;
  for (auto next = calls_.begin(); next != calls_.end();) {
    const auto call = next++;
    // The node moves out now and is destroyed with the local list, after the walk.
    if (matches(*call)) cancelled.splice(cancelled.end(), calls_, call);
  }
}

void Agenda::CancelCalls(std::string_view name) {
  CancelCallsIf([&](const DelayedCall& call) { return call.name == name; });
}

void Agenda::CancelAllCalls() {
  CancelCallsIf([](const DelayedCall&) { return true; });
}

bool Agenda::IsCallPending(std::string_view name) const {
  return std::ranges::find(calls_, name, &DelayedCall::name) != calls_.end();
}

void Agenda::DelayedCall::Ring() {
  // The erase destroys this call, so the action moves to the stack first and no member is used
  // afterwards.
  const Action call = std::move(action);
  list->erase(position);
  call.Notify();
}

}  // namespace kv

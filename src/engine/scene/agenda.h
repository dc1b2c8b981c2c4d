// The routines and delayed calls of one behaviour.
#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/scene/alarm.h"
#include "engine/scene/routine_run.h"

namespace kv {

// Dropping a routine or a call runs the destructors of what it held, and those may come back here.
// So each is taken off its list first.
class Agenda {
 public:
  RoutineId Start(Routine routine);
  static void Stop(const RoutineId& routine);
  void StopAllRoutines();

  void CallLater(std::string name, float seconds, Action action);
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

 private:
  struct DelayedCall final : Alarm {
    void Ring() override;

    std::string name;
    Action action;
    std::list<DelayedCall>* list = nullptr;
    std::list<DelayedCall>::iterator position;
  };

  template <class Predicate>
  void CancelCallsIf(Predicate matches);

  RoutineRun::List routines_;
  std::list<DelayedCall> calls_;
};

}  // namespace kv

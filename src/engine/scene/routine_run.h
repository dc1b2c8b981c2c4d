// A started routine, together with the routines that it is awaiting.
#pragma once

#include <exception>
#include <list>
#include <memory>
#include <vector>

#include "engine/scene/alarm.h"
#include "engine/scene/routine.h"

namespace kv {

class RoutineRun final : public Alarm, public std::enable_shared_from_this<RoutineRun> {
 public:
  using List = std::list<std::shared_ptr<RoutineRun>>;

  // Runs the first step. The list owns the run until it ends.
  static std::shared_ptr<RoutineRun> Start(Routine routine, List& owner);

  bool HasEnded() const { return owner_ == nullptr; }
  // The frames of a routine that is running are destroyed only when it next suspends.
  void Stop();

  // For the promise.
  void Enter(Routine part);
  void WaitFor(std::shared_ptr<AsyncOperation> operation);
  void NoteFailure() { failure_ = std::current_exception(); }
  void RethrowFailure();

 private:
  void Ring() override;
  void Advance();
  void LeaveInnermost();

  List* owner_ = nullptr;
  List::iterator position_;
  // The outermost first. Advance resumes them in turn, so nesting takes no stack.
  std::vector<Routine> parts_;
  bool running_ = false;
  std::exception_ptr failure_;
  std::shared_ptr<AsyncOperation> operation_;
  Action onCompleted_;
};

}  // namespace kv

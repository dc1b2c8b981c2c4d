/*
 * Runs a routine and the parts it awaits as an explicit stack of coroutine frames. Ring resumes
 * the innermost through Advance until one waits, and calls Stop when none are left. A null owner_
 * marks the end, whether the routine finished or was stopped.
 */
#include "engine/scene/routine_run.h"

#include "engine/base/error.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/schedule.h"

namespace kv {

std::shared_ptr<RoutineRun> RoutineRun::Start(Routine routine, List& owner) {
  auto run = std::make_shared<RoutineRun>();
  run->Enter(std::move(routine));
  run->owner_ = &owner;
  run->position_ = owner.insert(owner.end(), run);
  run->Ring();
  return run;
}

void RoutineRun::Stop() {
  // Erasing the list entry may drop the last other reference to this run.
  const auto self = shared_from_this();
  if (owner_) std::exchange(owner_, nullptr)->erase(position_);
  Cancel();
  if (const auto operation = std::exchange(operation_, nullptr)) {
    operation->completed_ -= onCompleted_;
  }
  // A frame must not be destroyed while it executes. Ring calls Stop again once the coroutine has
  // suspended.
  if (running_) return;
  // Counts as running, so that a local whose destructor stops the routine again does no harm.
  running_ = true;
  while (!parts_.empty()) LeaveInnermost();
}

void RoutineRun::Enter(Routine part) {
  if (!part.frame_) throw Error(ErrorKind::InvalidOperation, "the routine was already started");
  part.frame_.promise().run = this;
  parts_.push_back(std::move(part));
}

void RoutineRun::WaitFor(std::shared_ptr<AsyncOperation> operation) {
  if (!onCompleted_) {
    // Holds the run weakly, so an operation that outlasts it does not keep it alive.
    onCompleted_ = [weak = weak_from_this()] {
      const auto run = weak.lock();
      if (run && !run->HasEnded()) Schedule::ResumeInNextPass(*run);
    };
  }
  BeginWait();
  operation_ = std::move(operation);
  operation_->completed_ += onCompleted_;
}

void RoutineRun::RethrowFailure() {
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void RoutineRun::Ring() {
  const auto self = shared_from_this();
  const CallbackNesting nesting;
  running_ = true;
  operation_ = nullptr;
  Advance();
  running_ = false;
  if (HasEnded() || parts_.empty()) Stop();
  // A failure still here was taken by no awaiting part.
  Guarded([this] { RethrowFailure(); });
}

void RoutineRun::Advance() {
  while (!HasEnded() && !parts_.empty()) {
    const std::size_t depth = parts_.size();
    const auto frame = parts_.back().frame_;
    frame.resume();
    if (frame.done()) {
      // Having entered a part, depth 1 becomes 2 and the loop resumes that part. When it is done,
      // the outer one resumes in the same pass. An unchanged depth means that the innermost is
      // waiting.
      LeaveInnermost();
    } else if (parts_.size() == depth) {
      return;
    }
  }
}

void RoutineRun::LeaveInnermost() {
  // Taken off the stack first, so destructors in the frame see parts_ without it.
  const Routine part = std::move(parts_.back());
  parts_.pop_back();
}

}  // namespace kv

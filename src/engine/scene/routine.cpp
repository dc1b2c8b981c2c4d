/*
 * Turns each co_await into a request to the run or to Schedule, made before the coroutine
 * suspends. When the run resumes it, await_resume rethrows any failure that an awaited routine
 * left in the run.
 */
#include "engine/scene/routine.h"

#include "engine/base/error.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/schedule.h"

namespace kv {

using Promise = Routine::promise_type;

void Promise::Awaiter::await_resume() const { run->RethrowFailure(); }

void Promise::unhandled_exception() const { run->NoteFailure(); }

Promise::Awaiter Promise::await_transform(NextFrame) const {
  return await_transform(WaitSeconds{0});
}

Promise::Awaiter Promise::await_transform(EndOfFrame) const {
  Schedule::ResumeAtEndOfFrame(*run);
  return {run};
}

Promise::Awaiter Promise::await_transform(WaitSeconds wait) const {
  Schedule::ResumeAfter(*run, wait.seconds);
  return {run};
}

Promise::Awaiter Promise::await_transform(WaitRealSeconds wait) const {
  Schedule::ResumeAfterReal(*run, wait.seconds);
  return {run};
}

Promise::Awaiter Promise::await_transform(Routine&& part) const {
  run->Enter(std::move(part));
  return {run};
}

Promise::Awaiter Promise::AwaitOperation(std::shared_ptr<AsyncOperation> operation) const {
  if (!operation) throw Error(ErrorKind::NullReference, "there is no operation to wait for");
  // A finished operation lets the coroutine go straight on. If the run was stopped during this
  // step, it suspends all the same, because only then can Ring destroy its frames.
  if (operation->IsDone()) return {.run = run, .ready = !run->HasEnded()};
  run->WaitFor(std::move(operation));
  return {run};
}

RoutineId::operator bool() const {
  const auto run = run_.lock();
  return run && !run->HasEnded();
}

}  // namespace kv

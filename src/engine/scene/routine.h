// Routines: coroutines that a behaviour owns and the frame loop resumes.
#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <utility>

#include "engine/scene/async_operation.h"

namespace kv {

class RoutineRun;

// What a routine can co_await. Each of these ends in a later step, never inside the co_await.
struct NextFrame {};   // after the next frame's frame callbacks
struct EndOfFrame {};  // after drawing
struct WaitSeconds {   // game time; at the earliest in the next frame
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
// A routine can also await a std::shared_ptr to an AsyncOperation, which costs nothing while it
// lasts and no frame when it is already done, and another Routine, which then runs as a part of it.

// Does nothing until it is given to Behaviour::StartRoutine. Take parameters by value, and never
// make a capturing lambda a coroutine: its captures die with the lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineRun;

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

// Each await_transform tells the run what to wait for, so the awaiter itself holds nothing.
struct Routine::promise_type {
  struct Awaiter {
    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const;  // throws what an awaited routine threw

    RoutineRun* run;
    bool ready = false;
  };

  Routine get_return_object() {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
  }
  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const;

  Awaiter await_transform(NextFrame) const;
  Awaiter await_transform(EndOfFrame) const;
  Awaiter await_transform(WaitSeconds wait) const;
  Awaiter await_transform(WaitRealSeconds wait) const;
  Awaiter await_transform(Routine&& part) const;
  Awaiter await_transform(Routine& part) const { return await_transform(std::move(part)); }
  template <std::derived_from<AsyncOperation> Operation>
  Awaiter await_transform(const std::shared_ptr<Operation>& operation) const {
    return AwaitOperation(operation);
  }
  Awaiter AwaitOperation(std::shared_ptr<AsyncOperation> operation) const;

  RoutineRun* run = nullptr;
};

// Names a started routine, to stop it by. It tests false once the routine has ended.
class RoutineId {
 public:
  explicit operator bool() const;

 private:
  friend class Agenda;

  std::weak_ptr<RoutineRun> run_;
};

}  // namespace kv

// Work that ends in a later frame, such as a load or a request.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/type.h"

namespace kv {

// Routines wait for one with `co_await operation`. Main thread only.
class AsyncOperation : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  bool IsDone() const { return done_; }
  virtual float Progress() const { return done_ ? 1.0F : 0.0F; }

  // Runs the action on completion, or at once when that has already happened.
  void WhenDone(const Action& action);

 protected:
  void Complete();

 private:
  friend class RoutineRun;

  bool done_ = false;
  Action completed_;
};

}  // namespace kv

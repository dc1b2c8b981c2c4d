// Keeps callbacks that set each other off without end from overflowing the stack.
#pragma once

#include "engine/base/guarded.h"

namespace kv {

// One lives for as long as a callback runs.
class CallbackNesting {
 public:
  CallbackNesting() { ++depth_; }
  CallbackNesting(const CallbackNesting&) = delete;
  CallbackNesting& operator=(const CallbackNesting&) = delete;
  ~CallbackNesting() {
    if (--depth_ <= 1) runaway_ = false;
  }

  static bool IsInsideCallback() { return depth_ > 0; }
  // Throws when callbacks nest too deeply. Whatever sets off callbacks asks before it changes
  // anything.
  static void RequireRoom();

 private:
  static inline int depth_ = 0;
  // Holds until the nest has unwound, or callbacks that each set off two more would never end.
  static inline bool runaway_ = false;
};

template <class Step>
void RunCallback(Step&& step) {
  const CallbackNesting nesting;
  Guarded(step);
}

}  // namespace kv

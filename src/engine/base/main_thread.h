// The thread that runs the frame loop, and the way for workers to hand results to it.
#pragma once

#include <functional>

namespace kv {

class MainThread {
 public:
  static bool IsCurrent();  // the thread on which the program started

  // From any thread. The task runs, and is destroyed, on the main thread when a frame begins.
  static void Post(std::function<void()> task);
  // Runs the tasks posted before this call, in order, each guarded.
  static void RunPosted();
};

}  // namespace kv

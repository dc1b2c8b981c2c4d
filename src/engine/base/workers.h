// A small pool of threads for reading and decoding.
#pragma once

#include <functional>

namespace kv {

// For the main thread to call.
class Workers {
 public:
  // Runs `work` on a worker, where it may touch no engine object, and then `finish` on the main
  // thread when a later frame begins. What `work` throws is logged, and `finish` still runs. Both
  // are destroyed on the main thread. The threads start at first need.
  static void Run(std::function<void()> work, std::function<void()> finish);

  // Afterwards, every `finish` so far runs in the next frame.
  static void WaitUntilIdle();

  // Waits for the jobs that are running, and drops the others along with every `finish`.
  static void Stop();
};

}  // namespace kv

// Shares a callable that the Android side may let go of on any thread, and destroys it on the main
// thread: what it holds, a script function for one, may belong there.
#pragma once

#include <memory>
#include <utility>

#include "engine/base/main_thread.h"

namespace kv {

template <class Callable>
std::shared_ptr<Callable> OwnedByMainThread(Callable callable) {
  return std::shared_ptr<Callable>(new Callable(std::move(callable)), [](Callable* owned) {
    if (MainThread::IsCurrent()) {
      delete owned;
    } else {
      MainThread::Post([owned] { delete owned; });
    }
  });
}

}  // namespace kv

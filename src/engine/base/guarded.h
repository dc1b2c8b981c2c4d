// Runs a step whose failure must not stop the steps after it.
#pragma once

#include <exception>

namespace kv {

void LogGuardedFailure(const std::exception& error);

// Logs what the step throws, and answers whether it ran to its end.
template <class Step>
bool Guarded(Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    LogGuardedFailure(error);
    return false;
  }
}

}  // namespace kv

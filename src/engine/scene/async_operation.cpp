/*
 * Runs waiting actions once, when the work completes.
 */
#include "engine/scene/async_operation.h"

#include <utility>

namespace kv {

const Type AsyncOperation::kType{{.name = "Engine.AsyncOperation", .base = &PlainObject::kType}};

void AsyncOperation::WhenDone(const Action& action) {
  if (done_) {
    action.Notify();
  } else {
    completed_ += action;
  }
}

void AsyncOperation::Complete() {
  // Set before the actions run, so WhenDone called from one of them runs its action at once.
  done_ = true;
  const auto self = weak_from_this().lock();  // an action may drop the last reference
  std::exchange(completed_, nullptr).Notify();
}

}  // namespace kv

/*
 * Refuses further callbacks at a depth of 100, and from then on at lesser depths until the nest
 * unwinds.
 */
#include "engine/scene/callback_nesting.h"

#include "engine/base/error.h"

namespace kv {
namespace {

constexpr int kMaxCallbackDepth = 100;

}  // namespace

void CallbackNesting::RequireRoom() {
  if (depth_ >= kMaxCallbackDepth) runaway_ = true;
  if (runaway_) {
    throw Error(ErrorKind::InvalidOperation, "callbacks are nested more than {} deep",
                kMaxCallbackDepth);
  }
}

}  // namespace kv

// Keeps track of who is inside which trigger, and tells the listeners.
#pragma once

namespace kv {

// From the first call on, that is done in every fixed step.
void WatchTriggers();

}  // namespace kv

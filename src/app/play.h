// The loop that plays an opened game to its end.
#pragma once

#include "app/options.h"

namespace kv {

// Steps frames until the game quits, the user ends it or the frames asked for have passed, and then
// tears it down. Gives the exit status: Quit's code, or 1 when the scripts could not be run, or 0.
// A screenshot that could not be saved turns 0 into 2.
int Play(const Options& options);

}  // namespace kv

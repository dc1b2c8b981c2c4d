// The loop that plays an opened game to its end.
#pragma once

#include <cstdint>
#include <optional>

namespace kv {

// Steps frames until the game quits, the user interrupts it or `frames` have passed, and then tears
// it down. Gives the exit status: Quit's code, or 1 when the scripts could not be run, or 0.
int Play(std::optional<std::int64_t> frames);

}  // namespace kv

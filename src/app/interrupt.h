// Turns Ctrl-C and SIGTERM into a request to end, so that the game's tear-down still runs.
#pragma once

namespace kv {

// A script that never returns cannot honour the request, so asking again a second later ends the
// process at once.
void CatchInterrupts();
bool WasInterrupted();

}  // namespace kv

// Turns the window's finger and mouse events into entries of Input's queue.
#pragma once

union SDL_Event;

namespace kv {

void HandlePointerEvent(const SDL_Event& event);  // other kinds of event are ignored

// For when the game will not hear of the fingers being lifted.
void CancelTouches();

}  // namespace kv

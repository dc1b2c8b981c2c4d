// Turns the window's key, text and composition events into input events and compositions.
#pragma once

union SDL_Event;

namespace kv {

void HandleKeyEvent(const SDL_Event& event);  // other kinds of event are ignored

}  // namespace kv

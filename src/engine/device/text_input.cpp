/*
 * Keeps what an input method is composing and where its window goes, in one state that the static
 * methods share. A composition comes in through QueueComposition, waits in a single slot and
 * reaches readers at BeginFrame, so the text holds still through a frame unless the mode is turned
 * off. Moving the cursor or setting the mode to On also passes the place on to SDL.
 */
#include "engine/device/text_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/device/screen.h"
#include "engine/device/window.h"

namespace kv {
namespace {

struct State {
  std::u16string composition;
  std::optional<std::u16string> queued;
  ImeCompositionMode mode = ImeCompositionMode::Auto;
  Vector2 cursor{0, 0};
};

State state;

// The window counts in points, which on a dense display are larger than pixels.
void PlaceInputMethodWindow() {
  SDL_Window* window = Window::Native();
  if (!window) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // With a screen 1600 pixels wide in a window of 800 points, a cursor at x 400 lands at point
  // 200. The lower bound of 1 avoids dividing by zero.
  const Vector2 points = state.cursor * Vector2(width, height) /
                         Vector2(std::max(Screen::Width(), 1), std::max(Screen::Height(), 1));
  SDL_Rect rect{static_cast<int>(std::lround(points.x)), static_cast<int>(std::lround(points.y)), 1,
                1};
  SDL_SetTextInputRect(&rect);
}

}  // namespace

const std::u16string& TextInput::CompositionString() { return state.composition; }

ImeCompositionMode TextInput::CompositionMode() { return state.mode; }

void TextInput::SetCompositionMode(ImeCompositionMode mode) {
  state.mode = mode;
  if (mode == ImeCompositionMode::Off) {
    state.composition.clear();
    state.queued.reset();
  } else if (mode == ImeCompositionMode::On && Window::IsOpen()) {
    SDL_StartTextInput();
    PlaceInputMethodWindow();
  }
}

Vector2 TextInput::CompositionCursorPos() { return state.cursor; }

void TextInput::SetCompositionCursorPos(Vector2 position) {
  if (std::exchange(state.cursor, position) != position) PlaceInputMethodWindow();
}

void TextInput::QueueComposition(std::u16string text) {
  // A later text replaces one still waiting, so a frame sees only the newest.
  if (state.mode != ImeCompositionMode::Off) state.queued = std::move(text);
}

void TextInput::BeginFrame() {
  // The exchange empties the slot, so a frame without news keeps the composition. A queued empty
  // string still counts as news and clears it.
  if (state.queued) state.composition = *std::exchange(state.queued, std::nullopt);
}

}  // namespace kv

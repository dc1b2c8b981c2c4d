// What an input method is composing before it commits characters, and where its window goes.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace kv {

enum class ImeCompositionMode { Auto = 0, On = 1, Off = 2 };

// The committed characters arrive as key events (input_event.h); the composition only shows what
// is being composed, for the control that has the focus to draw at its caret.
class TextInput {
 public:
  // As of this frame; empty while nothing is being composed.
  static const std::u16string& CompositionString();

  // Auto leaves input methods to the system; Off drops their compositions.
  static ImeCompositionMode CompositionMode();
  static void SetCompositionMode(ImeCompositionMode mode);

  // Where the input method should put its window: pixels from the screen's upper left corner.
  static Vector2 CompositionCursorPos();
  static void SetCompositionCursorPos(Vector2 position);

  // For the window, and tests: it takes effect when the next frame begins.
  static void QueueComposition(std::u16string text);

  // Input's frame step calls this, before anything hears of the frame's input.
  static void BeginFrame();
};

}  // namespace kv

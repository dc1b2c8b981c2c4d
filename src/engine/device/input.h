// Touches and the pointer, as they stand in this frame.
#pragma once

#include <optional>
#include <span>

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace kv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are pixels from the screen's lower left corner.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  // since the frame before
};

// On a desktop the left mouse button is finger 0.
class Input {
 public:
  // Each finger at most once, by rising id. One that went down and up between two frames begins in
  // one frame and ends in the next.
  static std::span<const Touch> Touches();
  // Where a mouse is; none when there is no mouse over the screen.
  static std::optional<Vector2> MousePosition();
  static Vector2 ScrollDelta();

  // The queue that the window feeds, and tests too. It takes effect when the next frame begins.
  static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void QueueMouseMove(std::optional<Vector2> position);
  static void QueueScroll(Vector2 delta);

  // Told at Stage::Input, once this frame's state stands, that of keys and compositions included.
  static Action& Updated();
};

}  // namespace kv

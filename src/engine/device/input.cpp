/*
 * Gathers touches, mouse positions and scrolling in queues, and turns them into a state that holds
 * still for a whole frame. The frame loop runs BeginFrame at Stage::Input, which applies the
 * queued touches, takes over the mouse, steps the key events and text input, and only then
 * notifies the listeners. Whatever is queued after that waits for the next frame.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <vector>

#include "engine/device/input_event.h"
#include "engine/device/text_input.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

bool IsOver(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

class Fingers {
 public:
  std::span<const Touch> Touches() const { return touches_; }
  void Queue(const Touch& event) { queue_.push_back(event); }

  void BeginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : touches_) {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = Vector2(0);
    }
    std::size_t waiting = 0;
    for (const Touch& event : queue_) {
      // Events that must wait are packed to the front in their old order. If Began and Ended of
      // one finger arrive together, Began is applied now and Ended stays queued until the next
      // frame.
      if (!TryApply(event)) queue_[waiting++] = event;
    }
    queue_.resize(waiting);
  }

 private:
  // False when the event has to wait for a later frame: nothing may hide a beginning or an end.
  bool TryApply(const Touch& event) {
    const auto touch = std::ranges::lower_bound(touches_, event.fingerId, {}, &Touch::fingerId);
    const bool begins = event.phase == TouchPhase::Began;
    // Only Began can add a finger; a stray move or end is used up without effect. Inserting at the
    // lower bound keeps the ids sorted, which the search relies on.
    if (touch == touches_.end() || touch->fingerId != event.fingerId) {
      if (begins) touches_.insert(touch, event);
      return true;
    }
    if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) return false;
    if (begins) {  // the end of the touch before was lost
      touch->phase = TouchPhase::Canceled;
      return false;
    }
    // This must precede the position update. Moves within a frame add up: from x 10 to 14 and then
    // 20 gives a delta of 10.
    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    if (IsOver(event.phase)) touch->phase = event.phase;
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    return true;
  }

  std::vector<Touch> touches_;
  std::vector<Touch> queue_;
};

struct Mouse {
  std::optional<Vector2> position;
  Vector2 scroll{0};
};

Fingers fingers;
Mouse mouse;
Mouse queuedMouse;

void BeginFrame() {
  fingers.BeginFrame();
  mouse = queuedMouse;
  // Scrolling is a per-frame sum and starts again from zero, while the position stays until it is
  // changed.
  queuedMouse.scroll = Vector2(0);
  Event::BeginFrame();
  TextInput::BeginFrame();
  Input::Updated().Notify();
}

[[maybe_unused]] const Action& kInputStage = FrameLoop::At(Stage::Input) += BeginFrame;

}  // namespace

std::span<const Touch> Input::Touches() { return fingers.Touches(); }
std::optional<Vector2> Input::MousePosition() { return mouse.position; }
Vector2 Input::ScrollDelta() { return mouse.scroll; }

void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  fingers.Queue({fingerId, phase, position, Vector2(0)});
}

void Input::QueueMouseMove(std::optional<Vector2> position) { queuedMouse.position = position; }
void Input::QueueScroll(Vector2 delta) { queuedMouse.scroll += delta; }

Action& Input::Updated() {
  static auto& updated = *new Action;
  return updated;
}

}  // namespace kv

/*
 * Follows one pointer and turns its positions and presses into enter, exit, press, click, drag,
 * drop and scroll events. Press and MoveTo first go through Aim, which casts at the new position
 * and updates the hover; later steps look up their targets from that result. Press fixes who will
 * hear of the release, the click and the drag. Every press ends in Abandon, whose check of down_
 * makes a second call harmless.
 */
#include "engine/ui/events/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/game_time.h"
#include "engine/ui/events/event_dispatch.h"

namespace kv {
namespace {

using enum EventTriggerType;
using Objects = std::vector<Handle<SceneObject>>;

constexpr double kMultiClickSeconds = 0.3;

Objects WithAncestors(SceneObject* object) {
  Objects chain;
  for (; object; object = EventDispatch::ParentOf(*object)) chain.emplace_back(object);
  return chain;
}

bool Holds(const Objects& objects, const Handle<SceneObject>& object) {
  return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

Pointer::Pointer(EventSystem& system, int id) : system_(system) { data_->pointerId = id; }

void Pointer::Press(Vector2 position) {
  // Ends a press that is still open, so that its targets get their PointerUp and EndDrag before
  // new ones are chosen.
  Abandon();
  present_ = false;  // a press starts without a movement
  Aim(position);
  down_ = true;
  data_->pressPosition = position;
  data_->pointerPressRaycast = data_->pointerCurrentRaycast;
  data_->eligibleForClick = true;
  data_->useDragThreshold = true;

  // A control that wants the selection takes it when it hears of the press.
  if (TakerOf({Select}).Get() != system_.SelectedObject()) {
    // Reached when the nearest taker of Select is not the selected object. Pressing inside the
    // selected control therefore keeps the selection, and pressing empty space clears it.
    system_.SetSelectedObject(nullptr, data_.get());
  }

  // All targets are looked up before the first press event goes out, because its handlers may
  // rearrange or destroy objects.
  const Handle<SceneObject> downTaker = TakerOf({PointerDown});
  upTaker_ = TakerOf({PointerUp});
  clickTaker_ = TakerOf({PointerClick});
  data_->pointerPress = TakerOf({PointerDown, PointerUp, PointerClick});
  data_->pointerDrag = TakerOf({BeginDrag, Drag, EndDrag});
  // Counted before PointerDown is sent, so its handlers already read the new clickCount.
  CountClick();
  Send(downTaker, PointerDown);
  Send(data_->pointerDrag, InitializePotentialDrag);
}

void Pointer::MoveTo(Vector2 position) {
  Aim(position);
  if (down_ && data_->pointerDrag && data_->delta != Vector2()) DragOn();
}

void Pointer::Release() {
  if (!down_) return;
  // Taken out of upTaker_, so that LetGo, reached through Abandon below, does not send a second
  // PointerUp.
  Send(std::exchange(upTaker_, nullptr), PointerUp);
  // A click needs the same nearest taker at press and release: sliding from one button to another
  // clicks neither.
  if (data_->eligibleForClick && clickTaker_ && clickTaker_ == TakerOf({PointerClick})) {
    Send(clickTaker_, PointerClick);
  } else if (data_->dragging) {
    // Drop goes to what lies under the pointer, and comes before the EndDrag that Abandon sends to
    // the dragged object.
    Send(TakerOf({Drop}), Drop);
  }
  Abandon();
}

void Pointer::Abandon() {
  // Cleared before anything is sent: LetGo then always releases upTaker_, and a nested call
  // returns at once.
  if (!std::exchange(down_, false)) return;
  LetGo();
  if (data_->dragging) Send(data_->pointerDrag, EndDrag);
  data_->dragging = false;
  data_->pointerDrag = nullptr;
}

void Pointer::ScrollBy(Vector2 delta) {
  data_->scrollDelta = delta;
  if (delta != Vector2()) Send(TakerOf({Scroll}), Scroll);
}

void Pointer::Leave() {
  if (std::exchange(present_, false)) Hover(nullptr);
}

void Pointer::Aim(Vector2 position) {
  // The first position after an absence has no predecessor, so its delta is zero and cannot start
  // a drag. Otherwise a move from (10, 10) to (13, 14) gives (3, 4).
  data_->delta = std::exchange(present_, true) ? position - data_->position : Vector2();
  data_->position = position;
  system_.RaycastAll(*data_, hits_);
  data_->pointerCurrentRaycast = hits_.empty() ? RaycastResult() : hits_.front();
  Hover(data_->pointerCurrentRaycast.sceneObject);
}

// An ancestor that the old and the new object share hears nothing.
void Pointer::Hover(const Handle<SceneObject>& object) {
  const Objects now = WithAncestors(object.Get());
  // Exit handlers already see the new hovered list, but still the old pointerEnter. Moving from
  // button A to button B in one panel sends exit to A and enter to B, and nothing to the panel.
  const Objects before = std::exchange(data_->hovered, now);
  // A copy, since what the exit handlers do may change what `object` refers to.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const Handle<SceneObject> entered = object;
  for (const Handle<SceneObject>& left : before) {
    if (!Holds(now, left)) Send(left, PointerExit);
  }
  data_->pointerEnter = entered;
  for (const Handle<SceneObject>& reached : now) {
    if (!Holds(before, reached)) Send(reached, PointerEnter);
  }
}

void Pointer::CountClick() {
  // Measured from press to press. Presses of one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and
  // 1, since the last gap of 0.4 is too long. A press on nothing always counts 1.
  const bool again = data_->pointerPress && data_->pointerPress == lastPressed_ &&
                     Time::RealNow() - data_->clickTime < kMultiClickSeconds;
  clickCount_ = again ? clickCount_ + 1 : 1;
  // Remembered separately because LetGo clears pointerPress at the end of each press.
  lastPressed_ = data_->pointerPress;
  data_->clickCount = clickCount_;
  data_->clickTime = Time::RealNow();
}

void Pointer::DragOn() {
  if (!data_->dragging) {
    const float travelled = glm::distance(data_->position, data_->pressPosition);
    // With a threshold of 10, a pointer that is (6, 7) away from the press, about 9.2 pixels,
    // still waits; at (6, 8), exactly 10, the drag begins. An InitializePotentialDrag handler can
    // turn the threshold off, as Press sets the flag before sending that event.
    if (data_->useDragThreshold && travelled < static_cast<float>(system_.pixelDragThreshold))
      return;
    data_->dragging = true;
    Send(data_->pointerDrag, BeginDrag);
    // Dragging a list by one of its buttons must not click that button.
    if (data_->pointerPress != data_->pointerDrag) LetGo();
  }
  // The move that begins the drag also sends the first Drag, right after BeginDrag.
  Send(data_->pointerDrag, Drag);
}

void Pointer::LetGo() {
  data_->eligibleForClick = false;
  // An object that is being dragged is still held.
  if (!down_ || upTaker_ != data_->pointerDrag) Send(std::exchange(upTaker_, nullptr), PointerUp);
  // During a drag, an upTaker_ that is itself the dragged object is kept, and hears PointerUp when
  // the press ends.
  data_->pointerPress = nullptr;
}

void Pointer::Send(const Handle<SceneObject>& target, EventTriggerType type) {
  EventDispatch::Send(target, type, *data_);
}

Handle<SceneObject> Pointer::TakerOf(std::initializer_list<EventTriggerType> types) const {
  return EventDispatch::NearestTaker(data_->pointerCurrentRaycast.sceneObject, types);
}

}  // namespace kv

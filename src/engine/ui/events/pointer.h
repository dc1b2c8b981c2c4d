// One finger, or the mouse: what it is over, what it presses and what it drags.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/events/event_handler.h"
#include "engine/ui/events/event_system.h"

namespace kv {

// All its events carry the same data object, which changes as the pointer does.
class Pointer {
 public:
  Pointer(EventSystem& system, int id);

  void Press(Vector2 position);
  void MoveTo(Vector2 position);
  void Release();
  void Abandon();  // ends a press without a click or a drop
  void ScrollBy(Vector2 delta);
  void Leave();  // it is over nothing any more

 private:
  void Aim(Vector2 position);
  void Hover(const Handle<SceneObject>& object);
  void CountClick();
  void DragOn();
  void LetGo();
  void Send(const Handle<SceneObject>& target, EventTriggerType type);
  Handle<SceneObject> TakerOf(std::initializer_list<EventTriggerType> types) const;

  EventSystem& system_;  // only Abandon and Leave may be called once it is destroyed
  const std::shared_ptr<PointerEventData> data_ = std::make_shared<PointerEventData>();
  std::vector<RaycastResult> hits_;
  bool present_ = false;
  bool down_ = false;

  // Chosen at the press.
  Handle<SceneObject> upTaker_;
  Handle<SceneObject> clickTaker_;

  Handle<SceneObject> lastPressed_;
  int clickCount_ = 0;
};

}  // namespace kv

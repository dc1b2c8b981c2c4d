// Turns touches and the mouse into the events of the event system on its object.
#pragma once

#include <map>
#include <memory>

#include "engine/device/input.h"
#include "engine/device/text_input.h"
#include "engine/ui/events/pointer.h"

namespace kv {

// It works while it is enabled and its event system is the current one. When that ends, the next
// frame lets go of whatever is pressed.
class InputModule : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Navigation input, for the selected object.
  void Move(MoveDirection direction);
  void Submit();
  void Cancel();

  // What it knows of the device's text input.
  bool TouchSupported() const;
  ImeCompositionMode GetImeCompositionMode() const;
  void SetImeCompositionMode(ImeCompositionMode mode);
  const std::u16string& CompositionString() const;
  Vector2 CompositionCursorPos() const;  // pixels from the screen's upper left corner
  void SetCompositionCursorPos(Vector2 position);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  bool IsInCharge() const;
  void ProcessInput();
  void ProcessTouch(const Touch& touch);
  void ProcessMouse();
  void DismissAbsentPointers();
  Pointer& PointerOf(int fingerId);
  void SendToSelected(EventTriggerType type, BaseEventData& data) const;

  Handle<EventSystem> system_;
  Action listener_;
  std::map<int, Pointer> pointers_;  // kept between touches, to count clicks
  const std::shared_ptr<BaseEventData> selectionData_ = std::make_shared<BaseEventData>();
};

}  // namespace kv

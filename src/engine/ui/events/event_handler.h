// The seventeen callbacks of the event system, and how a behaviour takes them.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/ui/events/event_data.h"

namespace kv {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  Drag,
  Drop,
  Scroll,
  UpdateSelected,
  Select,
  Deselect,
  Move,
  InitializePotentialDrag,
  BeginDrag,
  EndDrag,
  Submit,
  Cancel,
};

// A behaviour derives from this too, names the events that it takes, and overrides their callbacks.
// An event goes to the nearest object, from the one hit upwards, with an enabled behaviour that
// takes it.
class EventHandler {
 public:
  bool Takes(EventTriggerType type) const { return (taken_ & BitOf(type)) != 0; }

  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnDrop(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
  virtual void OnUpdateSelected(BaseEventData&) {}
  virtual void OnSelect(BaseEventData&) {}
  virtual void OnDeselect(BaseEventData&) {}
  virtual void OnMove(AxisEventData&) {}
  virtual void OnInitializePotentialDrag(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnSubmit(BaseEventData&) {}
  virtual void OnCancel(BaseEventData&) {}

 protected:
  ~EventHandler() = default;

  // Usually from the constructor; a derived class adds to what its base takes.
  void Take(std::initializer_list<EventTriggerType> types) {
    for (const EventTriggerType type : types) taken_ |= BitOf(type);
  }
  void SetTaken(EventTriggerType type, bool taken) {
    taken_ = taken ? taken_ | BitOf(type) : taken_ & ~BitOf(type);
  }
  void TakeAllEvents() { taken_ = ~0U; }

 private:
  static std::uint32_t BitOf(EventTriggerType type) { return 1U << static_cast<int>(type); }

  std::uint32_t taken_ = 0;
};

}  // namespace kv

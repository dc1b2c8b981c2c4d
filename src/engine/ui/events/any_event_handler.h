// For a behaviour that takes all seventeen events and treats them alike.
#pragma once

#include "engine/ui/events/event_handler.h"

namespace kv {

// Funnels every event callback into the single OnEvent, adding the type that tells which one it
// was. A derived class writes only OnEvent; if it overrides one of the callbacks as well, that
// event no longer arrives there unless the override passes it on. The data arrives as its base
// type, so the event type also decides what it may be cast to.
class AnyEventHandler : public EventHandler {
 public:
  void OnPointerEnter(PointerEventData& data) override {
    OnEvent(EventTriggerType::PointerEnter, data);
  }
  void OnPointerExit(PointerEventData& data) override {
    OnEvent(EventTriggerType::PointerExit, data);
  }
  void OnPointerDown(PointerEventData& data) override {
    OnEvent(EventTriggerType::PointerDown, data);
  }
  void OnPointerUp(PointerEventData& data) override { OnEvent(EventTriggerType::PointerUp, data); }
  void OnPointerClick(PointerEventData& data) override {
    OnEvent(EventTriggerType::PointerClick, data);
  }
  void OnDrag(PointerEventData& data) override { OnEvent(EventTriggerType::Drag, data); }
  void OnDrop(PointerEventData& data) override { OnEvent(EventTriggerType::Drop, data); }
  void OnScroll(PointerEventData& data) override { OnEvent(EventTriggerType::Scroll, data); }
  // Selection, submit and cancel events bring only the base data, with no pointer position to cast
  // for.
  void OnUpdateSelected(BaseEventData& data) override {
    OnEvent(EventTriggerType::UpdateSelected, data);
  }
  void OnSelect(BaseEventData& data) override { OnEvent(EventTriggerType::Select, data); }
  void OnDeselect(BaseEventData& data) override { OnEvent(EventTriggerType::Deselect, data); }
  // Move is the one event whose data is an AxisEventData.
  void OnMove(AxisEventData& data) override { OnEvent(EventTriggerType::Move, data); }
  void OnInitializePotentialDrag(PointerEventData& data) override {
    OnEvent(EventTriggerType::InitializePotentialDrag, data);
  }
  void OnBeginDrag(PointerEventData& data) override { OnEvent(EventTriggerType::BeginDrag, data); }
  void OnEndDrag(PointerEventData& data) override { OnEvent(EventTriggerType::EndDrag, data); }
  void OnSubmit(BaseEventData& data) override { OnEvent(EventTriggerType::Submit, data); }
  void OnCancel(BaseEventData& data) override { OnEvent(EventTriggerType::Cancel, data); }

 protected:
  // Derived classes need not name the events they take.
  AnyEventHandler() { TakeAllEvents(); }
  // Being protected, it keeps outside code from deleting an object through this type.
  ~AnyEventHandler() = default;

  virtual void OnEvent(EventTriggerType type, BaseEventData& data) = 0;
};

}  // namespace kv

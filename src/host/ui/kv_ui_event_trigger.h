// Lets scripts listen to any callback of the event system on one object.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/ui/events/event_handler.h"
#include "host/ui/kv_ui_event.h"

namespace kv {

// It takes every kind of event, with or without a listener, so none passes on to an ancestor.
class KvUIEventTrigger : public Behaviour, public EventHandler {
  KV_TYPE(Behaviour)
  using enum EventTriggerType;

 public:
  using ListenerName = KvUIEvent::ListenerName;

  KvUIEventTrigger() { TakeAllEvents(); }

  void AddListener(EventTriggerType event_type, ScriptFunction lua_func);
  void AddListener(EventTriggerType event_type, ScriptFunction lua_func, ListenerName callbackName);
  void RemoveListener(EventTriggerType event_type, ListenerName callbackName);
  void RemoveListener(EventTriggerType event_type, const ScriptFunction& call);
  void RemoveAllListeners(EventTriggerType event_type);

  // Calls the type's listeners with (event data, this component, nil).
  void Fire(EventTriggerType event_type, BaseEventData* eventData);

  void OnPointerEnter(PointerEventData& data) override { Fire(PointerEnter, &data); }
  void OnPointerExit(PointerEventData& data) override { Fire(PointerExit, &data); }
  void OnPointerDown(PointerEventData& data) override { Fire(PointerDown, &data); }
  void OnPointerUp(PointerEventData& data) override { Fire(PointerUp, &data); }
  void OnPointerClick(PointerEventData& data) override { Fire(PointerClick, &data); }
  void OnDrag(PointerEventData& data) override { Fire(Drag, &data); }
  void OnDrop(PointerEventData& data) override { Fire(Drop, &data); }
  void OnScroll(PointerEventData& data) override { Fire(Scroll, &data); }
  void OnUpdateSelected(BaseEventData& data) override { Fire(UpdateSelected, &data); }
  void OnSelect(BaseEventData& data) override { Fire(Select, &data); }
  void OnDeselect(BaseEventData& data) override { Fire(Deselect, &data); }
  void OnMove(AxisEventData& data) override { Fire(Move, &data); }
  void OnInitializePotentialDrag(PointerEventData& data) override {
    Fire(InitializePotentialDrag, &data);
  }
  void OnBeginDrag(PointerEventData& data) override { Fire(BeginDrag, &data); }
  void OnEndDrag(PointerEventData& data) override { Fire(EndDrag, &data); }
  void OnSubmit(BaseEventData& data) override { Fire(Submit, &data); }
  void OnCancel(BaseEventData& data) override { Fire(Cancel, &data); }

 private:
  void OnDestroy() override { clear(); }

  KvUIEvent& getKvUIListener(EventTriggerType event_type);  // made when missing
  KvUIEvent* Find(EventTriggerType event_type);
  void clear();

  std::map<EventTriggerType, KvUIEvent> m_listeners;
};

}  // namespace kv

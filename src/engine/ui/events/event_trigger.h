// Turns the events that reach an object into toolkit events, which anyone may listen to.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/events/any_event_handler.h"
#include "engine/ui/events/toolkit_event.h"

namespace kv {

// It takes every event, with an entry or without, so none passes on to the objects above.
class EventTrigger : public Behaviour, public AnyEventHandler {
  KV_TYPE(Behaviour)

 public:
  using TriggerEvent = ToolkitEvent<BaseEventData*>;

  class Entry : public PlainObject {
    KV_TYPE(PlainObject)

   public:
    EventTriggerType eventID = EventTriggerType::PointerClick;
    const std::shared_ptr<TriggerEvent> callback = std::make_shared<TriggerEvent>();
  };

  std::vector<std::shared_ptr<Entry>> triggers;  // raised in this order

  // Appends an entry without listeners.
  Entry& AddEntry(EventTriggerType type);

 private:
  void OnEvent(EventTriggerType type, BaseEventData& data) override;
};

}  // namespace kv

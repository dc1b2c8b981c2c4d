/*
 * Passes each event that reaches the object to the entries whose eventID matches, in list order.
 * Several entries may share one event, and each of them is raised.
 */
#include "engine/ui/events/event_trigger.h"

#include "engine/base/describe.h"

namespace kv {

const Type EventTrigger::Entry::kType =
    Describe<Entry>("Engine.UI.EventTrigger.Entry").Field<&Entry::eventID>("eventID");
const Type EventTrigger::kType =
    Describe<EventTrigger>("Engine.UI.EventTrigger").Field<&EventTrigger::triggers>("triggers");

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
  // The entry lives on the heap, so the returned reference stays good when the vector grows, for
  // as long as something holds the entry.
  Entry& entry = *triggers.emplace_back(std::make_shared<Entry>());
  entry.eventID = type;
  return entry;
}

void EventTrigger::OnEvent(EventTriggerType type, BaseEventData& data) {
  const auto entries = triggers;  // a listener may change the list
  for (const std::shared_ptr<Entry>& entry : entries) {
    if (entry && entry->eventID == type) entry->callback->Invoke(&data);
  }
}

}  // namespace kv

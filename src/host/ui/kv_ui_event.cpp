#include "host/ui/kv_ui_event.h"

#include "engine/base/describe.h"

namespace kv {

const Type KvUIEvent::kType = Describe<KvUIEvent>("KvUIEvent");

void KvUIEvent::Invoke(BaseEventData* eventData, Component* sender) const {
  Invoke(eventData, sender, ScriptValue());
}

void KvUIEvent::Invoke(BaseEventData* eventData, Component* sender,
                       const ScriptValue& other) const {
  // Later listeners still need the data after an earlier one has made its owner drop it.
  const auto keptData = eventData ? eventData->shared_from_this() : nullptr;
  m_base.Dispatch(eventData, sender, other);
}

}  // namespace kv

#include "host/ui/kv_ui_event_trigger.h"

#include <fmt/core.h>

#include <array>
#include <string>
#include <utility>

#include "engine/base/describe.h"

namespace kv {
namespace {

// Scripts may pass any number; one that is no trigger type goes by its digits.
std::string NameOf(EventTriggerType type) {
  static constexpr std::array kNames = {"PointerEnter",
                                        "PointerExit",
                                        "PointerDown",
                                        "PointerUp",
                                        "PointerClick",
                                        "Drag",
                                        "Drop",
                                        "Scroll",
                                        "UpdateSelected",
                                        "Select",
                                        "Deselect",
                                        "Move",
                                        "InitializePotentialDrag",
                                        "BeginDrag",
                                        "EndDrag",
                                        "Submit",
                                        "Cancel"};
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

}  // namespace

const Type KvUIEventTrigger::kType = Describe<KvUIEventTrigger>("KvUIEventTrigger");

void KvUIEventTrigger::AddListener(EventTriggerType event_type, ScriptFunction lua_func) {
  getKvUIListener(event_type).AddListener(std::move(lua_func));
}

void KvUIEventTrigger::AddListener(EventTriggerType event_type, ScriptFunction lua_func,
                                   ListenerName callbackName) {
  getKvUIListener(event_type).AddListener(std::move(lua_func), callbackName);
}

void KvUIEventTrigger::RemoveListener(EventTriggerType event_type, ListenerName callbackName) {
  if (KvUIEvent* event = Find(event_type)) event->RemoveListener(callbackName);
}

void KvUIEventTrigger::RemoveListener(EventTriggerType event_type, const ScriptFunction& call) {
  if (KvUIEvent* event = Find(event_type)) event->RemoveListener(call);
}

void KvUIEventTrigger::RemoveAllListeners(EventTriggerType event_type) {
  if (KvUIEvent* event = Find(event_type)) event->RemoveAllListeners();
}

void KvUIEventTrigger::Fire(EventTriggerType event_type, BaseEventData* eventData) {
  if (const KvUIEvent* event = Find(event_type)) event->Invoke(eventData, this);
}

KvUIEvent& KvUIEventTrigger::getKvUIListener(EventTriggerType event_type) {
  if (KvUIEvent* event = Find(event_type)) return *event;
  const std::string listName = fmt::format("{}_{}", InstanceId(), NameOf(event_type));
  return m_listeners.try_emplace(event_type, listName).first->second;
}

KvUIEvent* KvUIEventTrigger::Find(EventTriggerType event_type) {
  const auto entry = m_listeners.find(event_type);
  return entry == m_listeners.end() ? nullptr : &entry->second;
}

void KvUIEventTrigger::clear() {
  for (auto& [type, event] : m_listeners) event.RemoveAllListeners();
}

}  // namespace kv

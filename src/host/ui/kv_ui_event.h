// An event of the user interface, whose script listeners get (event data, sender, name).
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/events/event_data.h"
#include "host/adapters/kv_common_event.h"

namespace kv {

class KvUIEvent : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  using ListenerName = KvCommonEvent::ListenerName;

  KvUIEvent() = default;
  explicit KvUIEvent(std::string typeName) : m_base(std::move(typeName)) {}

  void AddListener(ScriptFunction call) { m_base.AddListener(std::move(call)); }
  void AddListener(ScriptFunction call, ListenerName callbackName) {
    m_base.AddListener(std::move(call), callbackName);
  }
  void AddUniqueListener(ScriptFunction call, ListenerName callbackName) {
    m_base.AddUniqueListener(std::move(call), callbackName);
  }

  void RemoveListener(ListenerName callbackName) { m_base.RemoveListener(callbackName); }
  void RemoveListener(const ScriptFunction& call) { m_base.RemoveListener(call); }
  void RemoveAllListeners() { m_base.RemoveAllListeners(); }

  bool HasListener(ListenerName callbackName) const { return m_base.HasListener(callbackName); }
  ScriptFunction GetListener(ListenerName callbackName) const {
    return m_base.GetListener(callbackName);
  }
  std::optional<std::string> GetRegistedFuncKey(const ScriptFunction& call) const {
    return m_base.GetRegistedFuncKey(call);
  }

  // A listener may destroy the sender, and this event with it.
  void Invoke(BaseEventData* eventData, Component* sender) const;
  void Invoke(BaseEventData* eventData, Component* sender, const ScriptValue& other) const;

 private:
  KvCommonEvent m_base;
};

}  // namespace kv

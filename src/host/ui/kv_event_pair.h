// One script function attached to a toolkit event that carries one argument.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/ui/events/event_data.h"
#include "engine/ui/events/toolkit_event.h"
#include "script/script_function.h"

namespace kv {

struct KvEventPair {
  // The six kinds of argument, by the names that `m_type` holds.
  template <class T>
  static constexpr std::string_view TypeName();

  template <class T>
  static KvEventPair Attach(ToolkitEvent<T>& event, const ScriptFunction& function) {
    const Callback<void(T)> closure = [function](const T& value) {
      if (function) function(value);
    };
    event.AddListener(closure);
    return {std::static_pointer_cast<ToolkitEventBase>(event.shared_from_this()), function, closure,
            std::string(TypeName<T>())};
  }

  // Takes the callback off its event, as `m_type` says. Throws for a pair that has no event or no
  // callback, or whose type name is not that of its callback.
  void Detach() const;

  std::shared_ptr<ToolkitEventBase> cs_listener;
  ScriptFunction lua_func;
  // Its argument type is the event's.
  std::variant<std::monostate, Callback<void(bool)>, Callback<void(float)>, Callback<void(int)>,
               Callback<void(std::string)>, Callback<void(BaseEventData*)>, Callback<void(Vector2)>>
      cs_closure;
  std::string m_type;
};

template <>
constexpr std::string_view KvEventPair::TypeName<bool>() {
  return "bool";
}
template <>
constexpr std::string_view KvEventPair::TypeName<float>() {
  return "float";
}
template <>
constexpr std::string_view KvEventPair::TypeName<int>() {
  return "int";
}
template <>
constexpr std::string_view KvEventPair::TypeName<std::string>() {
  return "string";
}
template <>
constexpr std::string_view KvEventPair::TypeName<BaseEventData*>() {
  return "BaseEventData";
}
template <>
constexpr std::string_view KvEventPair::TypeName<Vector2>() {
  return "Vector2";
}

}  // namespace kv

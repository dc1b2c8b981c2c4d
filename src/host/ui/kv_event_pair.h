// One script function attached to a toolkit event that carries one argument.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/ui/events/event_data.h"
#include "engine/ui/events/toolkit_event.h"
#include "script/script_function.h"

namespace kv {

struct KvEventPair {
  template <class... Kinds>
  using CallbackOfAny = std::variant<Callback<void(Kinds)>...>;

  template <class T>
  static KvEventPair Attach(ToolkitEvent<T>& event, const ScriptFunction& function) {
    const Callback<void(T)> closure = [function](const T& value) {
      if (function) function(value);
    };
    event.AddListener(closure);
    return {std::static_pointer_cast<ToolkitEventBase>(event.shared_from_this()), function,
            closure};
  }

  void Detach() const {
    std::visit(
        [this]<class T>(const Callback<void(T)>& closure) {
          static_cast<ToolkitEvent<T>&>(*cs_listener).RemoveListener(closure);
        },
        cs_closure);
  }

  std::shared_ptr<ToolkitEventBase> cs_listener;
  ScriptFunction lua_func;
  // Its argument type is the event's.
  CallbackOfAny<bool, float, int, std::string, BaseEventData*, Vector2> cs_closure;
};

}  // namespace kv

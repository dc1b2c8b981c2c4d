/*
 * Publishes KvUIEvent to Lua, folding C++ overloads into single script names.
 */
#include "host/ui/kv_ui_event.h"
#include "bindings/host/ui.h"
#include "script/class.h"

namespace kv {

using script::Select;

void Lua_KvUIEvent::reg(lua_State* l) {
  using Name = KvUIEvent::ListenerName;
  // Select names an overload by its parameter types, which must follow the declaration:
  // AddListener takes the ScriptFunction by value, RemoveListener by const reference. Listeners
  // can be added with or without a ListenerName, and removed by function or by name.
  script::Class<KvUIEvent>(l, "KvUIEvent")
      .Constructor<&script::New<KvUIEvent>, &script::New<KvUIEvent, std::string>>()
      .Method<Select<ScriptFunction>(&KvUIEvent::AddListener),
              Select<ScriptFunction, Name>(&KvUIEvent::AddListener)>("AddListener")
      .Method<Select<const ScriptFunction&>(&KvUIEvent::RemoveListener),
              Select<Name>(&KvUIEvent::RemoveListener)>("RemoveListener")
      .Method<&KvUIEvent::AddUniqueListener>("AddUniqueListener")
      .Method<&KvUIEvent::RemoveAllListeners>("RemoveAllListeners")
      .Method<&KvUIEvent::HasListener>("HasListener")
      .Method<&KvUIEvent::GetListener>("GetListener")
      .Method<&KvUIEvent::GetRegistedFuncKey>("GetRegistedFuncKey")
      .Method<Select<BaseEventData*, Component*>(&KvUIEvent::Invoke),
              Select<BaseEventData*, Component*, const ScriptValue&>(&KvUIEvent::Invoke)>("Invoke");
}

}  // namespace kv

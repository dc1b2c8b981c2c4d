/*
 * Registers one Lua class for each argument list of ToolkitEvent, all sharing a base that can
 * remove all listeners. Scripts add and remove listeners through ChangeListeners, which turns away
 * an empty function.
 */
#include "bindings/engine/ui.h"
#include "engine/base/error.h"
#include "engine/ui/events/event_data.h"
#include "engine/ui/events/toolkit_event.h"
#include "script/class.h"

namespace kv {
namespace {

// kChange is the member function to call, either AddListener or RemoveListener.
template <class Event, auto kChange>
void ChangeListeners(Event& event, const typename Event::Listener& listener) {
  // Thrown before the event is touched, so a rejected call leaves its listeners as they were.
  if (!listener) throw Error(ErrorKind::Argument, "a function was expected");
  (event.*kChange)(listener);
}

// The script name comes from the event type's kType, so it is not repeated here. An empty Args
// gives the event without arguments.
template <class... Args>
void RegisterEvent(lua_State* l) {
  using E = ToolkitEvent<Args...>;
  script::Class<E, ToolkitEventBase>(l, E::kType.Name())
      .template Method<&ChangeListeners<E, &E::AddListener>>("AddListener")
      .template Method<&ChangeListeners<E, &E::RemoveListener>>("RemoveListener")
      .template Method<&E::Invoke>("Invoke");
}

}  // namespace

void Lua_Engine_UI_ToolkitEventBase::reg(lua_State* l) {
  script::Class<ToolkitEventBase>(l, "Engine.UI.ToolkitEventBase")
      .Method<&ToolkitEventBase::RemoveAllListeners>("RemoveAllListeners");
}

void Lua_Engine_UI_ToolkitEvent::reg(lua_State* l) { RegisterEvent<>(l); }
void LuaEventList_bool::reg(lua_State* l) { RegisterEvent<bool>(l); }
void LuaEventList_float::reg(lua_State* l) { RegisterEvent<float>(l); }
void LuaEventList_int::reg(lua_State* l) { RegisterEvent<int>(l); }
void LuaEventList_string::reg(lua_State* l) { RegisterEvent<std::string>(l); }
void LuaEventList_vector2::reg(lua_State* l) { RegisterEvent<Vector2>(l); }
void LuaEventList_eventData::reg(lua_State* l) { RegisterEvent<BaseEventData*>(l); }

}  // namespace kv

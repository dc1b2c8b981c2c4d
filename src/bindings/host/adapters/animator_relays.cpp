#include "bindings/host/adapters.h"
#include "host/adapters/animation_event_handler.h"
#include "host/adapters/animator_state_relay.h"
#include "script/class.h"

namespace kv {

void Lua_AnimationEventHandler::reg(lua_State* l) {
  script::Class<AnimationEventHandler, Behaviour>(l, "AnimationEventHandler")
      .Method<&AnimationEventHandler::Register>("Register")
      .Method<&AnimationEventHandler::RemoveEvent>("RemoveEvent")
      .Method<&AnimationEventHandler::Enter>("Enter")
      .Property<&AnimationEventHandler::luaFunc>("luaFunc");
}

void Lua_StateMachineBehaviourReceiver::reg(lua_State* l) {
  script::Class<StateMachineBehaviourReceiver, Behaviour>(l, "StateMachineBehaviourReceiver")
      .Method<&StateMachineBehaviourReceiver::SetLuaObject>("SetLuaObject");
}

}  // namespace kv

// The binding classes of host/adapters.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_AnimationEventHandler);
KV_BINDING(Lua_CallLuaFunc);
KV_BINDING(Lua_KvCommonEvent);
KV_BINDING(Lua_KvDynamicObject);
KV_BINDING(Lua_LuaScript);
KV_BINDING(Lua_StateMachineBehaviourReceiver);

}  // namespace kv

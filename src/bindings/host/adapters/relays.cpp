#include "bindings/host/adapters.h"
#include "host/adapters/call_lua_func.h"
#include "host/adapters/kv_dynamic_object.h"
#include "host/adapters/lua_script.h"
#include "script/class.h"

namespace kv {

void Lua_CallLuaFunc::reg(lua_State* l) {
  script::Class<CallLuaFunc>(l, "CallLuaFunc")
      .Constructor<&script::New<CallLuaFunc>>()
      .Static<&CallLuaFunc::RegAllLuaFunc>("RegAllLuaFunc")
      .Static<&CallLuaFunc::RemoveAllLuaFunc>("RemoveAllLuaFunc")
      .Static<&CallLuaFunc::Call>("Call");
}

void Lua_KvDynamicObject::reg(lua_State* l) {
  script::Class<KvDynamicObject, Object>(l, "KvDynamicObject")
      .Constructor<&script::New<KvDynamicObject>>()
      .Property<&KvDynamicObject::bytes>("bytes");
}

void Lua_LuaScript::reg(lua_State* l) {
  script::Class<LuaScript, Behaviour>(l, "LuaScript")
      .Method<&LuaScript::SetLuaObject>("SetLuaObject")
      .Method<&LuaScript::DeleteUpdate>("DeleteUpdate")
      .Method<&LuaScript::DeleteLateUpdate>("DeleteLateUpdate");
}

}  // namespace kv

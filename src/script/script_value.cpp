#include "script/script_value.h"

#include <fmt/core.h>

#include <lua.hpp>

namespace kv {
namespace {

int IndexTable(lua_State* l) {
  lua_gettable(l, 1);
  return 1;
}

int ReturnArgument(lua_State*) { return 1; }

int CallToString(lua_State* l) {
  lua_getglobal(l, "tostring");
  lua_insert(l, 1);
  lua_call(l, 1, 1);
  return 1;
}

std::string TextOf(std::monostate) { return "nil"; }
std::string TextOf(bool value) { return value ? "true" : "false"; }
std::string TextOf(double value) { return fmt::format("{:.14g}", value); }
std::string TextOf(const std::string& value) { return value; }

std::string TextOf(const script::ScriptHandle& handle) {
  script::ProtectedCall call(CallToString, handle);
  if (!call.State() || !call.Run(1)) return "nil";
  return script::Convert<std::string>::Check(call.State(), call.FirstResult());
}

}  // namespace

ScriptValue ScriptTable::Get(std::string_view key) const {
  script::ProtectedCall call(IndexTable, *this);
  if (!call.State()) return {};
  script::PushText(call.State(), key);
  return call.Run(1) ? ScriptValue(call.State(), call.FirstResult()) : ScriptValue();
}

std::vector<ScriptValue> ScriptTable::Elements() const {
  script::ProtectedCall call(ReturnArgument, *this);
  if (!call.State() || !call.Run(1)) return {};
  return script::Convert<std::vector<ScriptValue>>::Check(call.State(), call.FirstResult());
}

int ScriptTable::AppendArgument(lua_State* l) {
  lua_rawseti(l, 1, static_cast<int>(lua_objlen(l, 1)) + 1);
  return 0;
}

ScriptValue::ScriptValue(lua_State* l, int at) {
  switch (lua_type(l, at)) {
    case LUA_TNONE:
    case LUA_TNIL: break;
    case LUA_TBOOLEAN: value_ = lua_toboolean(l, at) != 0; break;
    case LUA_TNUMBER: value_ = lua_tonumber(l, at); break;
    case LUA_TSTRING: value_ = std::string(*script::ToText(l, at)); break;
    case LUA_TFUNCTION: value_ = ScriptFunction(l, at); break;
    case LUA_TTABLE: value_ = ScriptTable(l, at); break;
    default: value_ = script::ScriptHandle(l, at);
  }
}

std::string ScriptValue::ToText() const {
  return std::visit([](const auto& value) { return TextOf(value); }, value_);
}

void ScriptValue::Push(lua_State* l) const {
  std::visit(
      [l]<class T>(const T& value) {
        if constexpr (std::same_as<T, std::monostate>) {
          script::PushNil(l);
        } else if constexpr (std::derived_from<T, script::ScriptHandle>) {
          value.Push(l);
        } else {
          script::Push(l, value);
        }
      },
      value_);
}

}  // namespace kv

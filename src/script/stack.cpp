#include "script/stack.h"

#include <lua.hpp>

#include "engine/base/error.h"

namespace kv::script {

static_assert(static_cast<int>(Kind::None) == LUA_TNONE &&
              static_cast<int>(Kind::Userdata) == LUA_TUSERDATA);

Kind KindAt(lua_State* l, int at) { return static_cast<Kind>(lua_type(l, at)); }
int Top(lua_State* l) { return lua_gettop(l); }
void Pop(lua_State* l, int count) { lua_pop(l, count); }

void Reserve(lua_State* l, std::size_t count) {
  if (count > LUAI_MAXCSTACK || !lua_checkstack(l, static_cast<int>(count))) {
    throw Error(ErrorKind::OutOfRange, "{} values are too many for one call", count);
  }
}

void ThrowBadArgument(lua_State* l, int at, std::string_view expected) {
  throw Failure(
      fmt::format("bad argument #{} ({} expected, got {})", at, expected, luaL_typename(l, at)));
}

bool CheckBoolean(lua_State* l, int at) {
  if (!lua_isboolean(l, at)) ThrowBadArgument(l, at, "boolean");
  return lua_toboolean(l, at) != 0;
}

double CheckNumber(lua_State* l, int at) {
  const double number = lua_tonumber(l, at);
  if (number == 0 && !lua_isnumber(l, at)) ThrowBadArgument(l, at, "number");
  return number;
}

std::int64_t CheckInteger(lua_State* l, int at, int bits) {
  const double number = CheckNumber(l, at);
  const auto half = static_cast<double>(std::uint64_t{1} << (bits - 1));
  if (!(number >= -half && number < 2 * half)) {
    throw Failure(fmt::format("bad argument #{} ({} does not fit {} bits)", at, number, bits));
  }
  return number < 0 ? static_cast<std::int64_t>(number)
                    : static_cast<std::int64_t>(static_cast<std::uint64_t>(number));
}

std::optional<std::string_view> ToText(lua_State* l, int at) {
  std::size_t length = 0;
  const char* text = lua_tolstring(l, at, &length);
  if (!text) return std::nullopt;
  return std::string_view(text, length);
}

std::string_view CheckBytes(lua_State* l, int at) {
  const auto bytes = ToText(l, at);
  if (!bytes) ThrowBadArgument(l, at, "string");
  return *bytes;
}

void PushNil(lua_State* l) { lua_pushnil(l); }
void PushBoolean(lua_State* l, bool value) { lua_pushboolean(l, value); }
void PushNumber(lua_State* l, double value) { lua_pushnumber(l, value); }

void PushText(lua_State* l, std::string_view value) {
  lua_pushlstring(l, value.empty() ? "" : value.data(), value.size());
}

int CheckArray(lua_State* l, int at) {
  if (!lua_istable(l, at)) ThrowBadArgument(l, at, "table");
  return static_cast<int>(lua_objlen(l, at));
}

void PushElement(lua_State* l, int table, int index) { lua_rawgeti(l, table, index); }

void PushField(lua_State* l, int table, std::string_view name) {
  PushText(l, name);
  lua_rawget(l, table);
}

void PushNewTable(lua_State* l, std::size_t elements) {
  lua_createtable(l, static_cast<int>(elements), 0);
}

void SetElement(lua_State* l, int index) { lua_rawseti(l, -2, index); }
void SetEntry(lua_State* l) { lua_rawset(l, -3); }

bool NextEntry(lua_State* l, int table) {
  if (!lua_next(l, table)) return false;
  // Reading a number as a text changes it in place, which would derail the walk.
  lua_pushvalue(l, -2);
  lua_insert(l, -2);
  return true;
}

}  // namespace kv::script

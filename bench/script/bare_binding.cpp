#include "bench/script/bare_binding.h"

#include <cstring>
#include <lua.hpp>
#include <new>
#include <stdexcept>

#include "engine/base/math.h"

namespace kv::bench {
namespace {

constexpr const char* kBody = "Bare.Body";
constexpr const char* kChild = "Bare.Child";
constexpr const char* kGrandchild = "Bare.Grandchild";
constexpr const char* kFields = "Bare.Fields";
constexpr const char* kVector = "Bare.Vector";

constexpr int kMarkSlot = 1;
char bodyMark;

struct Body {
  Vector3 position;
  float mass = 1;
};

Body& CheckBody(lua_State* l, const char* type) {
  return *static_cast<Body*>(luaL_checkudata(l, 1, type));
}

// luaL_checkudata knows nothing of subclasses; the cheapest cure is a mark in their metatables.
Body& CheckBodyOrSubclass(lua_State* l) {
  void* body = lua_touserdata(l, 1);
  if (!body || !lua_getmetatable(l, 1)) luaL_typerror(l, 1, kBody);
  lua_rawgeti(l, -1, kMarkSlot);
  if (lua_touserdata(l, -1) != &bodyMark) luaL_typerror(l, 1, kBody);
  lua_pop(l, 2);
  return *static_cast<Body*>(body);
}

float CheckFloat(lua_State* l, int at) { return static_cast<float>(luaL_checknumber(l, at)); }

bool KeyIs(lua_State* l, const char* name) {
  return std::strcmp(luaL_checkstring(l, 2), name) == 0;
}

template <class T>
void PushUserdata(lua_State* l, const T& value, const char* type) {
  new (lua_newuserdata(l, sizeof value)) T(value);
  luaL_getmetatable(l, type);
  lua_setmetatable(l, -2);
}

int Place(lua_State* l) {
  CheckBody(l, kBody).position = {CheckFloat(l, 2), CheckFloat(l, 3), CheckFloat(l, 4)};
  return 0;
}

int Push(lua_State* l) {
  CheckBody(l, kBody).position.x += CheckFloat(l, 2);
  return 0;
}

int InheritedPush(lua_State* l) {
  CheckBodyOrSubclass(l).position.x += CheckFloat(l, 2);
  return 0;
}

int Position(lua_State* l) {
  PushUserdata(l, CheckBody(l, kBody).position, kVector);
  return 1;
}

int GetField(lua_State* l) {
  const Body& body = CheckBody(l, kFields);
  if (!KeyIs(l, "mass")) return 0;
  lua_pushnumber(l, body.mass);
  return 1;
}

int SetField(lua_State* l) {
  Body& body = CheckBody(l, kFields);
  if (!KeyIs(l, "mass")) return luaL_argerror(l, 2, "no such field");
  body.mass = CheckFloat(l, 3);
  return 0;
}

void SetFunction(lua_State* l, const char* name, lua_CFunction function) {
  lua_pushcfunction(l, function);
  lua_setfield(l, -2, name);
}

// Pushes a new metatable that is its own __index table.
void PushClass(lua_State* l, const char* type) {
  luaL_newmetatable(l, type);
  lua_pushvalue(l, -1);
  lua_setfield(l, -2, "__index");
}

// Replaces the class on top by a new subclass of it.
void Derive(lua_State* l, const char* type) {
  PushClass(l, type);
  lua_pushlightuserdata(l, &bodyMark);
  lua_rawseti(l, -2, kMarkSlot);
  lua_insert(l, -2);
  lua_setmetatable(l, -2);
}

void DefineClasses(lua_State* l) {
  const int top = lua_gettop(l);
  PushClass(l, kVector);

  PushClass(l, kBody);
  SetFunction(l, "Push", Push);
  SetFunction(l, "Position", Position);

  PushClass(l, "Bare.Base");
  SetFunction(l, "Push", InheritedPush);
  Derive(l, kChild);
  Derive(l, kGrandchild);

  luaL_newmetatable(l, kFields);
  SetFunction(l, "__index", GetField);
  SetFunction(l, "__newindex", SetField);
  lua_settop(l, top);
}

void SetBody(lua_State* l, const char* name, const char* type) {
  PushUserdata(l, Body(), type);
  lua_setfield(l, -2, name);
}

}  // namespace

void OpenBareBinding(lua_State* l) {
  DefineClasses(l);
  lua_newtable(l);
  SetFunction(l, "Place", Place);
  SetBody(l, "body", kBody);
  SetBody(l, "grandchild", kGrandchild);
  SetBody(l, "fields", kFields);
  lua_setglobal(l, "Bare");
}

Benchmark BareCallsOf(lua_State* l, ScriptFunction function, ScriptTable self) {
  return [=](benchmark::State& state) {
    const int top = lua_gettop(l);
    function.Push(l);
    self.Push(l);
    for (auto _ : state) {
      lua_pushvalue(l, top + 1);
      lua_pushvalue(l, top + 2);
      if (lua_pcall(l, 1, 0, 0) != 0) throw std::runtime_error(lua_tostring(l, -1));
    }
    lua_settop(l, top);
  };
}

}  // namespace kv::bench

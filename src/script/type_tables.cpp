#include "script/type_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "script/base_object.h"
#include "script/box.h"
#include "script/interpreter.h"
#include "script/stack.h"

namespace kv::script {
namespace {

// The registry holds a type's static table under its full name, and its instance table under this.
std::string QualifiedName(const Type& type) { return fmt::format("{}, kvhost", type.Name()); }

// Pops a value into a table, past any metatable.
void SetRaw(lua_State* l, int table, std::string_view key) {
  PushText(l, key);
  lua_insert(l, -2);
  lua_rawset(l, table);
}

void PushRaw(lua_State* l, int table, std::string_view key) {
  PushText(l, key);
  lua_rawget(l, table);
}

// Copies the "instance" or "static" metamethods of lua/members.lua into a table.
void AddMetamethods(lua_State* l, int table, const char* group) {
  lua_rawgeti(l, LUA_REGISTRYINDEX, kMembersSlot);
  lua_getfield(l, -1, group);
  const int metamethods = lua_gettop(l);
  for (lua_pushnil(l); NextEntry(l, metamethods);) lua_rawset(l, table);
  lua_pop(l, 2);
}

void AddFinalizer(lua_State* l, int table) {
  lua_pushcfunction(l, FinalizeBox);
  SetRaw(l, table, "__gc");
}

void PushOrNil(lua_State* l, lua_CFunction function) {
  function ? lua_pushcfunction(l, function) : lua_pushnil(l);
}

}  // namespace

void SetUpTypeTables(lua_State* l) {
  PushLayerScript(l, "members.lua");
  lua_call(l, 0, 1);
  lua_rawseti(l, LUA_REGISTRYINDEX, kMembersSlot);

  lua_newtable(l);
  lua_rawseti(l, LUA_REGISTRYINDEX, kTypeOfTableSlot);

  lua_newtable(l);
  lua_newtable(l);
  lua_pushliteral(l, "v");
  lua_setfield(l, -2, "__mode");
  lua_setmetatable(l, -2);
  lua_rawseti(l, LUA_REGISTRYINDEX, kObjectCacheSlot);

  lua_newtable(l);
  const int unbound = lua_gettop(l);
  AddMetamethods(l, unbound, "instance");
  AddFinalizer(l, unbound);
  PushBaseObjectTable(l);
  lua_pushvalue(l, -1);
  lua_rawseti(l, LUA_REGISTRYINDEX, kBaseObjectSlot);
  SetRaw(l, unbound, "__parent");
  lua_rawseti(l, LUA_REGISTRYINDEX, kUnboundTypeSlot);
}

void OpenTable(lua_State* l, std::string_view luaName) {
  lua_pushvalue(l, LUA_GLOBALSINDEX);
  const int outer = lua_gettop(l);
  while (!luaName.empty()) {
    const std::string_view name = luaName.substr(0, luaName.find('.'));
    luaName.remove_prefix(std::min(name.size() + 1, luaName.size()));
    PushRaw(l, outer, name);
    if (!lua_istable(l, -1)) {
      lua_pop(l, 1);
      lua_newtable(l);
      lua_pushvalue(l, -1);
      SetRaw(l, outer, name);
    }
    lua_replace(l, outer);
  }
}

TypeTables::TypeTables(lua_State* l, std::string_view luaName, const Type& type, const Type* base,
                       bool ownsNothing)
    : l_(l), luaName_(luaName), type_(type), base_(base), ownsNothing_(ownsNothing) {
  OpenTable(l, luaName);
  typeTable_ = lua_gettop(l);
  lua_newtable(l);
  lua_newtable(l);
}

TypeTables::~TypeTables() {
  LinkToBase();
  CompleteInstanceTable();
  CompleteStaticTable();
  lua_settop(l_, typeTable_ - 1);
}

void TypeTables::AddFunction(Table table, const char* name, CFunction function) {
  lua_pushcfunction(l_, function);
  lua_setfield(l_, IndexOf(table), name);
}

void TypeTables::AddProperty(Table table, const char* name, CFunction getter, CFunction setter) {
  lua_createtable(l_, 2, 0);
  PushOrNil(l_, getter);
  lua_rawseti(l_, -2, 1);
  PushOrNil(l_, setter);
  lua_rawseti(l_, -2, 2);
  lua_setfield(l_, IndexOf(table), name);
}

void TypeTables::LinkToBase() {
  if (base_) {
    PushRaw(l_, LUA_REGISTRYINDEX, base_->Name());
    SetRaw(l_, IndexOf(Table::Static), "__parent");
    PushRaw(l_, LUA_REGISTRYINDEX, QualifiedName(*base_));
  } else {
    lua_rawgeti(l_, LUA_REGISTRYINDEX, kBaseObjectSlot);
  }
  SetRaw(l_, IndexOf(Table::Instance), "__parent");
}

void TypeTables::CompleteInstanceTable() {
  const int table = IndexOf(Table::Instance);
  PushText(l_, luaName_.substr(luaName_.rfind('.') + 1));
  SetRaw(l_, table, "__typename");
  AddMetamethods(l_, table, "instance");
  if (!ownsNothing_) AddFinalizer(l_, table);

  if (MathTypeWord(type_)) {
    lua_pushvalue(l_, table);
    SetRaw(l_, LUA_GLOBALSINDEX, fmt::format("{}.Instance", luaName_));
  }
  lua_pushvalue(l_, table);
  SetRaw(l_, LUA_REGISTRYINDEX, QualifiedName(type_));
  lua_pushvalue(l_, table);
  lua_rawseti(l_, LUA_REGISTRYINDEX, InstanceTableSlot(type_));
}

void TypeTables::CompleteStaticTable() {
  const int table = IndexOf(Table::Static);
  PushText(l_, QualifiedName(type_));
  SetRaw(l_, typeTable_, "__fullname");
  AddMetamethods(l_, table, "static");
  if (constructor_) AddFunction(Table::Static, "__call", constructor_);

  lua_pushvalue(l_, table);
  lua_setmetatable(l_, typeTable_);
  lua_pushvalue(l_, table);
  SetRaw(l_, LUA_REGISTRYINDEX, type_.Name());

  lua_rawgeti(l_, LUA_REGISTRYINDEX, kTypeOfTableSlot);
  lua_pushvalue(l_, typeTable_);
  lua_pushlightuserdata(l_, const_cast<Type*>(&type_));
  lua_rawset(l_, -3);
}

}  // namespace kv::script

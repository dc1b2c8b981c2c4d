// Declares a binding class, whose `reg` makes one type known to a Lua state.
//
// To bind a type, declare its class in the header named for the folder that it binds, define `reg`
// in the folder beside that header (script/class.h has the vocabulary), and enter it in a list of
// bind_lists.cpp.
#pragma once

struct lua_State;

// The class is named "Lua_" and then the type's Lua name, with '_' for each '.'.
#define KV_BINDING(Name)           \
  struct Name {                    \
    static void reg(lua_State* l); \
  }

// The binding classes of the four types that scripts know by short names: lists of integers and of
// texts, a dictionary from integers to texts, and the text type with its members.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_ListInt);
KV_BINDING(Lua_ListString);
KV_BINDING(Lua_DictIntStr);
KV_BINDING(Lua_String);

}  // namespace kv

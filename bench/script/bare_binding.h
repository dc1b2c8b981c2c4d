// The baseline for the script boundary: a binding written by hand on Lua's C API, with the usual
// luaL_check* calls and nothing else.
#pragma once

#include "bench/support/figure.h"
#include "script/script_value.h"

namespace kv::bench {

// Sets the global table Bare:
//   Place(body, x, y, z)   a static function
//   body                   has the methods Push(amount) and Position(), in an __index table
//   grandchild             inherits Push through two __index tables
//   fields                 has the property mass, through C functions as __index and __newindex
void OpenBareBinding(lua_State* l);

// Times `function(self)` through lua_pcall alone.
Benchmark BareCallsOf(lua_State* l, ScriptFunction function, ScriptTable self);

}  // namespace kv::bench

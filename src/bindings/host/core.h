// The binding classes of host/core.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_OutLog);
KV_BINDING(Lua_KvHttpLuaTool);
KV_BINDING(Lua_KvGameMain);
KV_BINDING(Lua_KvUtil);

}  // namespace kv

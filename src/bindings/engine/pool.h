// The binding classes of engine/pool.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Pool_Pools);
KV_BINDING(Lua_Pool_TemplatePool);
KV_BINDING(Lua_Pool_PoolContainer);

}  // namespace kv

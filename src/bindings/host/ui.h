// The binding classes of host/ui.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_KvInputManager);
KV_BINDING(Lua_KvUILuaScriptLoadingProgress);

}  // namespace kv

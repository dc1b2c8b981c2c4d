// The binding classes of host/render.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_GrassInteractive);

}  // namespace kv

// The binding classes of engine/web.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_WebForm);

}  // namespace kv

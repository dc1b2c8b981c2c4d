// The binding classes of engine/device.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_Screen);
KV_BINDING(Lua_Engine_ScreenOrientation);

}  // namespace kv

// The binding classes of host/platform.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_KvAndroidInterface);

}  // namespace kv

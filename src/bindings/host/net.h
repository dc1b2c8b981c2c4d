// The binding classes of host/net.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_KvHttpClient);

}  // namespace kv

// The binding classes of host/platform.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_KvAndroidInterface);
KV_BINDING(Lua_KvCallSelfAndroid);
KV_BINDING(Lua_KvClipBoard);
KV_BINDING(Lua_KvPlatform);
KV_BINDING(Lua_KwDeviceUtil);

}  // namespace kv

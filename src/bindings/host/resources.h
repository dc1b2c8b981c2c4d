// The binding classes of host/resources.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_KvAssetBundleLoader);
KV_BINDING(Lua_KvIO);
KV_BINDING(Lua_KvResourceManager);
KV_BINDING(Lua_KvSecurety);
KV_BINDING(Lua_KvSpriteManager);

}  // namespace kv

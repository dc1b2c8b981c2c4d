// The binding classes of engine/assets.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_Resources);
KV_BINDING(Lua_Engine_TextAsset);

}  // namespace kv

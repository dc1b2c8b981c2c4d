// The binding classes of engine/graphics.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_RenderTexture);

}  // namespace kv

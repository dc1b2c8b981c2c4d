// The binding classes of engine/video.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_VideoPlayer);
KV_BINDING(Lua_Engine_VideoAspectRatio);
KV_BINDING(Lua_Engine_VideoRenderMode);
KV_BINDING(Lua_Engine_VideoAudioOutputMode);

}  // namespace kv

// The binding classes of host/platform.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_KvMediaPlayer);
KV_BINDING(Lua_KvPhotoManger);
KV_BINDING(Lua_KvShareManager);
KV_BINDING(Lua_PhotoPicker);
KV_BINDING(Lua_ShareManager);
KV_BINDING(Lua_YoumeIm);

}  // namespace kv

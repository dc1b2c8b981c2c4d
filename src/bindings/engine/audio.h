// The binding classes of engine/audio.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_AudioSource);
KV_BINDING(Lua_Engine_AudioListener);
KV_BINDING(Lua_Engine_Audio_SoundStop);
KV_BINDING(Lua_Engine_Audio_SoundEvent);
KV_BINDING(Lua_Engine_Audio_SoundInstance);

}  // namespace kv

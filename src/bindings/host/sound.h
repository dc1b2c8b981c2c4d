// The binding classes of host/sound.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_FMODStudio_StudioEventEmitter);
KV_BINDING(Lua_FMODStudio_StudioListener);
KV_BINDING(Lua_FMODStudio_EmitterGameEvent);
KV_BINDING(Lua_FMODStudio_ParamRef);
KV_BINDING(Lua_UserFMOD_FMODParamList);
KV_BINDING(Lua_UserFMOD_MeshPoint);
KV_BINDING(Lua_UserFMOD_BoxPoints);
KV_BINDING(Lua_FMODSound_FMODSoundChannel);
KV_BINDING(Lua_FMODSound_FMODSoundModule);
KV_BINDING(Lua_KvButtonAudio);
KV_BINDING(Lua_KvFmod);

}  // namespace kv

// The binding classes of host/render.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_GrassInteractive);
KV_BINDING(Lua_Kz_ScreenGrabForUI);
KV_BINDING(Lua_SetFlowTexMaterial);
KV_BINDING(Lua_SliderSoundController);
KV_BINDING(Lua_TwirlModule);

}  // namespace kv

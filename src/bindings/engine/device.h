// The binding classes of engine/device.
#pragma once

#include "bindings/binding.h"

namespace kv {

// The reg functions of these classes are split by subject among device/input.cpp,
// device/input_event.cpp and device/screen.cpp; a class declared here needs its reg in one of
// them.
KV_BINDING(Lua_Engine_Input);
KV_BINDING(Lua_Engine_Touch);
KV_BINDING(Lua_Engine_TouchPhase);
KV_BINDING(Lua_Engine_Screen);
KV_BINDING(Lua_Engine_ScreenOrientation);
KV_BINDING(Lua_Engine_Event);
KV_BINDING(Lua_Engine_EventType);
KV_BINDING(Lua_Engine_EventModifiers);
KV_BINDING(Lua_Engine_KeyCode);

}  // namespace kv

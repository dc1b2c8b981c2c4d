// The binding classes of engine/base.
#pragma once

#include "bindings/binding.h"

namespace kv {

// Declares the binding classes for the basic value types, Object and the engine's services. Each
// one's reg function, defined in the .cpp files under base/, registers one script class.
KV_BINDING(Lua_Engine_Type);
KV_BINDING(Lua_Engine_Object);
KV_BINDING(Lua_Engine_Vector2);
KV_BINDING(Lua_Engine_Vector3);
KV_BINDING(Lua_Engine_Vector4);
KV_BINDING(Lua_Engine_Quaternion);
KV_BINDING(Lua_Engine_Color);
KV_BINDING(Lua_Engine_Rect);
KV_BINDING(Lua_Engine_Bounds);
KV_BINDING(Lua_Engine_CurveKey);
KV_BINDING(Lua_Engine_Curve);
KV_BINDING(Lua_Engine_Random);
KV_BINDING(Lua_Engine_Ray);
KV_BINDING(Lua_Engine_Application);
KV_BINDING(Lua_Engine_Log);
KV_BINDING(Lua_Engine_Preferences);

}  // namespace kv

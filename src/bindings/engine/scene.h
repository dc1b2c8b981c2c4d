// The binding classes of engine/scene.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_SceneObject);
KV_BINDING(Lua_Engine_Component);
KV_BINDING(Lua_Engine_Behaviour);
KV_BINDING(Lua_Engine_Transform);
KV_BINDING(Lua_Engine_AsyncOperation);
KV_BINDING(Lua_Engine_Time);
KV_BINDING(Lua_Engine_Scenes);
KV_BINDING(Lua_Engine_Layers);

}  // namespace kv

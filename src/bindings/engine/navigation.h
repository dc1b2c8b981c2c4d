// The binding classes of engine/navigation.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_NavMesh);
KV_BINDING(Lua_Engine_NavMeshAgent);
KV_BINDING(Lua_Engine_NavMeshArea);
KV_BINDING(Lua_Engine_NavMeshPath);
KV_BINDING(Lua_Engine_NavMeshPathStatus);
KV_BINDING(Lua_Engine_NavMeshSurface);

}  // namespace kv

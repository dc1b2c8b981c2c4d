// The binding classes of engine/physics.
#pragma once

#include "bindings/binding.h"

namespace kv {

// Physics and RaycastHit are registered in physics/queries.cpp, while the colliders, the character
// controller and its collision flags are in physics/colliders.cpp.
KV_BINDING(Lua_Engine_Physics);
KV_BINDING(Lua_Engine_RaycastHit);
KV_BINDING(Lua_Engine_Collider);
KV_BINDING(Lua_Engine_BoxCollider);
KV_BINDING(Lua_Engine_SphereCollider);
KV_BINDING(Lua_Engine_CapsuleCollider);
KV_BINDING(Lua_Engine_MeshCollider);
KV_BINDING(Lua_Engine_CharacterController);
KV_BINDING(Lua_Engine_CollisionFlags);

}  // namespace kv

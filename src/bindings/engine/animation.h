// The binding classes of engine/animation.
#pragma once

#include "bindings/binding.h"

namespace kv {

// The macro stops at the struct's closing brace, so the semicolon after each use is what completes
// the declaration.
KV_BINDING(Lua_Engine_AnimationClip);
KV_BINDING(Lua_Engine_AnimationEvent);
KV_BINDING(Lua_Engine_AnimatorClipInfo);
KV_BINDING(Lua_Engine_AnimatorStateInfo);
KV_BINDING(Lua_Engine_AnimatorController);
KV_BINDING(Lua_Engine_StateMachineBehaviour);
KV_BINDING(Lua_Engine_Animator);

}  // namespace kv

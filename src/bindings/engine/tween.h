// The binding classes of engine/tween.
#pragma once

#include "bindings/binding.h"

namespace kv {

// Declares the binding classes that let Lua reach the tween library: its enums, the tween
// hierarchy, the shared parameter set and the Tweens functions. Their reg functions are in
// tweens.cpp.
KV_BINDING(Lua_Tween_Ease);
KV_BINDING(Lua_Tween_LoopType);
KV_BINDING(Lua_Tween_PathType);
KV_BINDING(Lua_Tween_Tween);
KV_BINDING(Lua_Tween_Tweener);
KV_BINDING(Lua_Tween_FloatTweener);
KV_BINDING(Lua_Tween_Vector2Tweener);
KV_BINDING(Lua_Tween_Vector3Tweener);
KV_BINDING(Lua_Tween_Vector4Tweener);
KV_BINDING(Lua_Tween_ColorTweener);
KV_BINDING(Lua_Tween_PathTweener);
KV_BINDING(Lua_Tween_Sequence);
KV_BINDING(Lua_Tween_TweenParams);
KV_BINDING(Lua_Tween_Tweens);

}  // namespace kv

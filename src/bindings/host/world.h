// The binding classes of host/world.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_CameraShaker);
KV_BINDING(Lua_CaptureCamera);
KV_BINDING(Lua_CaptureTool);
KV_BINDING(Lua_KwCamera);
KV_BINDING(Lua_TreeNode);
KV_BINDING(Lua_GameObjectSerializeInfo);
KV_BINDING(Lua_KvQuadTree);
KV_BINDING(Lua_KvQuadTreeObjMgr);
KV_BINDING(Lua_KvMoveHelper);
KV_BINDING(Lua_KvPathFind);
KV_BINDING(Lua_KwNameBoard);
KV_BINDING(Lua_Engine_UI_ResponseRaycast);
KV_BINDING(Lua_KwNameBoardResponder);
KV_BINDING(Lua_KwHeadFloatAnimation);

}  // namespace kv

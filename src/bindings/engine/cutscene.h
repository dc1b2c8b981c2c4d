// The binding classes of engine/cutscene, which scripts see under "Cutscene".
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Cutscene_Cutscene);
KV_BINDING(Lua_Cutscene_CutsceneState);
KV_BINDING(Lua_Cutscene_TrackGroup);
KV_BINDING(Lua_Cutscene_ActorTrackGroup);
KV_BINDING(Lua_Cutscene_MultiActorTrackGroup);
KV_BINDING(Lua_Cutscene_Track);
KV_BINDING(Lua_Cutscene_CutsceneItem);
KV_BINDING(Lua_Cutscene_ActorEvent);
KV_BINDING(Lua_Cutscene_GlobalEvent);
KV_BINDING(Lua_Cutscene_GlobalAction);
KV_BINDING(Lua_Cutscene_Shot);

}  // namespace kv

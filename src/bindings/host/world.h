// The binding classes of host/world.
#pragma once

#include "bindings/binding.h"

namespace kv {

// The name given to KV_BINDING has to match the class in front of ::reg in the matching .cpp; this
// one is defined in cameras.cpp with the three that follow it.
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

// From here down the names belong to cutscenes: the director is defined in cutscene_director.cpp,
// the others in cutscene_items.cpp.
KV_BINDING(Lua_KvCutsceneDirector);
KV_BINDING(Lua_ActorAnimator);
KV_BINDING(Lua_CutSceneBegin);
KV_BINDING(Lua_CutSceneFinished);
KV_BINDING(Lua_CutScenePause);
KV_BINDING(Lua_DisableGameObjectEx);
KV_BINDING(Lua_EnableGameObjectEx);
KV_BINDING(Lua_PlayAction);
// An underscore before the last part marks a nested type, which scripts see with a dot: this one
// registers PlayAction.EffectInfo.
KV_BINDING(Lua_PlayAction_EffectInfo);
KV_BINDING(Lua_PlayAction_MountName);
KV_BINDING(Lua_PlayAnimation);
KV_BINDING(Lua_SendMessageGameObjectEx);
KV_BINDING(Lua_SendMessageWithGameObject);
KV_BINDING(Lua_ShowBubble);
KV_BINDING(Lua_BlurToggle);
// FogMode is a free enumeration and not nested in FogToggle, hence no owner in its name.
KV_BINDING(Lua_FogMode);
KV_BINDING(Lua_FogToggle);
KV_BINDING(Lua_ShowBubbleEx);
KV_BINDING(Lua_CameraEffect);
KV_BINDING(Lua_PlayEffect);
KV_BINDING(Lua_ShowBarrageText);
KV_BINDING(Lua_ShowBarrageText_Direction);
KV_BINDING(Lua_ShowEffectWindow);
KV_BINDING(Lua_TimeScaleSetting);
KV_BINDING(Lua_UICommonShowSceneWindow);
KV_BINDING(Lua_UISingleImageWindow);
KV_BINDING(Lua_ShowTextByStory);
KV_BINDING(Lua_ShowTextByStory_MessageInfo);
KV_BINDING(Lua_ShowTextByTalk);
KV_BINDING(Lua_ShowTextByTalk_MessageInfo);
KV_BINDING(Lua_UICommonTalkWindow);
KV_BINDING(Lua_UICommonTalkWindow_TalkInfo);
KV_BINDING(Lua_UIGlobalTalkWindow);
KV_BINDING(Lua_UIGlobalTalkWindow_TalkInfo);
KV_BINDING(Lua_CameraDepth);
KV_BINDING(Lua_HeartBeat);
KV_BINDING(Lua_Shake);
KV_BINDING(Lua_ShakeEx);
KV_BINDING(Lua_ShakeEx_Direction);
KV_BINDING(Lua_ShakeObject);
// ScreenFade is the script base of the four fades below it.
KV_BINDING(Lua_ScreenFade);
KV_BINDING(Lua_FadeFromBlackEx);
KV_BINDING(Lua_FadeFromWhiteEx);
KV_BINDING(Lua_FadeToBlackEx);
KV_BINDING(Lua_FadeToWhiteEx);

}  // namespace kv

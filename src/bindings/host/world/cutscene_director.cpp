/*
 * Publishes KvCutsceneDirector to Lua through static functions alone. Most of the list runs in
 * pairs: a function that takes a handler, followed by the call it belongs with, such as
 * SetMsgHandleFunc and ShowAction. Scripts can therefore install their handlers and also make the
 * calls themselves. The last six entries stand outside the pairs: four control a cutscene by name,
 * and two look up objects.
 */
#include "host/world/cutscene/kv_cutscene_director.h"

#include "bindings/host/world.h"
#include "script/class.h"

namespace kv {

void Lua_KvCutsceneDirector::reg(lua_State* l) {
  using Self = KvCutsceneDirector;
  // Twenty-five pairs come first, and their names do not always follow one pattern.
  // SetEffectHandleFunc goes with ShowEffect, while SetShowEffectHandle goes with
  // ShowEffectWindow; SetPlayAction goes with PlayAction. SetTimeScale is the call and not the
  // handler setter, which is SetTimeScaleHandleFunc. Nine calls, among them CutSceneBegin,
  // PlayAction and ShowTextByTalk, share their names with item classes registered in
  // cutscene_items.cpp. The Self:: qualifier keeps them apart in C++, and the class name in front
  // does so in scripts.
  script::Class<Self, Behaviour>(l, "KvCutsceneDirector")
      .Static<&Self::SetMsgHandleFunc>("SetMsgHandleFunc")
      .Static<&Self::ShowAction>("ShowAction")
      .Static<&Self::SetObjectMsgHandleFunc>("SetObjectMsgHandleFunc")
      .Static<&Self::ShowActionByGameObject>("ShowActionByGameObject")
      .Static<&Self::SetFinishedHandleFunc>("SetFinishedHandleFunc")
      .Static<&Self::CutSceneFinished>("CutSceneFinished")
      .Static<&Self::SetBeginHandleFunc>("SetBeginHandleFunc")
      .Static<&Self::CutSceneBegin>("CutSceneBegin")
      .Static<&Self::SetPauseHandleFunc>("SetPauseHandleFunc")
      .Static<&Self::CutScenePause>("CutScenePause")
      .Static<&Self::SetTalkHandleFunc>("SetTalkHandleFunc")
      .Static<&Self::ShowTextByTalk>("ShowTextByTalk")
      .Static<&Self::SetStoryHandleFunc>("SetStoryHandleFunc")
      .Static<&Self::ShowTextByStory>("ShowTextByStory")
      .Static<&Self::SetCommonTalkHandleFunc>("SetCommonTalkHandleFunc")
      .Static<&Self::ShowCommonTalkWindow>("ShowCommonTalkWindow")
      .Static<&Self::SetGlobalTalkHandleFunc>("SetGlobalTalkHandleFunc")
      .Static<&Self::ShowGlobalTalkWindow>("ShowGlobalTalkWindow")
      .Static<&Self::SetCommonSceneHandleFunc>("SetCommonSceneHandleFunc")
      .Static<&Self::ShowCommonSceneWindow>("ShowCommonSceneWindow")
      .Static<&Self::SetSingleImageHandleFunc>("SetSingleImageHandleFunc")
      .Static<&Self::ShowSingleImageWindow>("ShowSingleImageWindow")
      .Static<&Self::SetBarrageTextHandleFunc>("SetBarrageTextHandleFunc")
      .Static<&Self::ShowBarrageText>("ShowBarrageText")
      .Static<&Self::SetEffectHandleFunc>("SetEffectHandleFunc")
      .Static<&Self::ShowEffect>("ShowEffect")
      .Static<&Self::SetShowEffectHandle>("SetShowEffectHandle")
      .Static<&Self::ShowEffectWindow>("ShowEffectWindow")
      .Static<&Self::SetCameraEffectHandle>("SetCameraEffectHandle")
      .Static<&Self::ShowCameraEffect>("ShowCameraEffect")
      .Static<&Self::SetBlurEffectHandleFunc>("SetBlurEffectHandleFunc")
      .Static<&Self::TriggerBlurEffect>("TriggerBlurEffect")
      .Static<&Self::SetFogEffectHandleFunc>("SetFogEffectHandleFunc")
      .Static<&Self::TriggerFogEffect>("TriggerFogEffect")
      .Static<&Self::SetTimeScaleHandleFunc>("SetTimeScaleHandleFunc")
      .Static<&Self::SetTimeScale>("SetTimeScale")
      .Static<&Self::SetPlayAnimationHandleFunc>("SetPlayAnimationHandleFunc")
      .Static<&Self::PlayAnimation>("PlayAnimation")
      .Static<&Self::SetPlayAction>("SetPlayAction")
      .Static<&Self::PlayAction>("PlayAction")
      .Static<&Self::SetActorAnimatorHandle>("SetActorAnimatorHandle")
      .Static<&Self::PlayActorAnimator>("PlayActorAnimator")
      .Static<&Self::SetTalkBubbleHandleFunc>("SetTalkBubbleHandleFunc")
      .Static<&Self::TalkBubbleByText>("TalkBubbleByText")
      .Static<&Self::SetTalkBubbleExHandleFunc>("SetTalkBubbleExHandleFunc")
      .Static<&Self::TalkBubbleExByText>("TalkBubbleExByText")
      .Static<&Self::SetEnableGameObjectHandle>("SetEnableGameObjectHandle")
      .Static<&Self::EnableGameObject>("EnableGameObject")
      .Static<&Self::SetDisableGameObjectHandle>("SetDisableGameObjectHandle")
      .Static<&Self::DisableGameObject>("DisableGameObject")
      .Static<&Self::PlayCutSceneByName>("PlayCutSceneByName")
      .Static<&Self::PauseCutSceneByName>("PauseCutSceneByName")
      .Static<&Self::SkipCutSceneByName>("SkipCutSceneByName")
      .Static<&Self::StopCutSceneByName>("StopCutSceneByName")
      .Static<&Self::GetCurrentGameObject>("GetCurrentGameObject")
      .Static<&Self::GetMutiActorTrackGroup>("GetMutiActorTrackGroup");
}

}  // namespace kv

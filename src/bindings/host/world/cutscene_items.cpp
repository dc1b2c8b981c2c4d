// The game's cutscene items: their authored fields, their records and their enumerations.
#include "bindings/host/world.h"
#include "host/world/cutscene/actor_items.h"
#include "host/world/cutscene/camera_items.h"
#include "host/world/cutscene/fade_items.h"
#include "host/world/cutscene/global_items.h"
#include "host/world/cutscene/talk_items.h"
#include "script/class.h"

namespace kv {

// The base named in script::Class sorts the items. Those from here to ShowBubble are ActorEvent,
// BlurToggle and FogToggle are GlobalEvent, and the later ones are GlobalAction, with the four
// fades going through ScreenFade. Records and enumerations have no base. No class in this group
// registers a constructor, so this binding gives scripts access to existing items and not a way to
// build them.
void Lua_ActorAnimator::reg(lua_State* l) {
  script::Class<ActorAnimator, ActorEvent>(l, "ActorAnimator")
      .Property<&ActorAnimator::configId>("configId");
}

void Lua_CutSceneBegin::reg(lua_State* l) {
  // AdditionInfo also appears on CutSceneFinished and CutScenePause, but as a separate member of
  // each class and not through ActorEvent. A change to one does not reach the other two.
  script::Class<CutSceneBegin, ActorEvent>(l, "CutSceneBegin")
      .Property<&CutSceneBegin::AdditionInfo>("AdditionInfo");
}

void Lua_CutSceneFinished::reg(lua_State* l) {
  script::Class<CutSceneFinished, ActorEvent>(l, "CutSceneFinished")
      .Property<&CutSceneFinished::AdditionInfo>("AdditionInfo");
}

void Lua_CutScenePause::reg(lua_State* l) {
  script::Class<CutScenePause, ActorEvent>(l, "CutScenePause")
      .Property<&CutScenePause::AdditionInfo>("AdditionInfo");
}

void Lua_DisableGameObjectEx::reg(lua_State* l) {
  // With no members of its own to list, the registration still gives the type a script name and
  // ties it to ActorEvent.
  script::Class<DisableGameObjectEx, ActorEvent>(l, "DisableGameObjectEx");
}

void Lua_EnableGameObjectEx::reg(lua_State* l) {
  // Registered apart from DisableGameObjectEx, as neither derives from the other; they have only
  // ActorEvent in common.
  script::Class<EnableGameObjectEx, ActorEvent>(l, "EnableGameObjectEx");
}

void Lua_PlayAction::reg(lua_State* l) {
  // The types nested in PlayAction are registered by the two functions that follow, since listing
  // effectInfo here exposes the field but not the members of a record.
  script::Class<PlayAction, ActorEvent>(l, "PlayAction")
      .Property<&PlayAction::actionName>("actionName")
      .Property<&PlayAction::actionEnabled>("actionEnabled")
      .Property<&PlayAction::effectInfo>("effectInfo");
}

void Lua_PlayAction_EffectInfo::reg(lua_State* l) {
  using Self = PlayAction::EffectInfo;
  // A plain record, so no base is given. The dot in the script name mirrors the C++ nesting and
  // keeps EffectInfo from taking a top-level name.
  script::Class<Self>(l, "PlayAction.EffectInfo")
      .Property<&Self::prefab>("prefab")
      .Property<&Self::frames>("frames")
      .Property<&Self::existTimes>("existTimes")
      .Property<&Self::mountName>("mountName");
}

void Lua_PlayAction_MountName::reg(lua_State* l) {
  using enum PlayAction::MountName;
  // Scripts must write these names exactly as they stand, with case and underscores, for example
  // Efx_shoulder_l or Edx_spine. The strings are not derived from the enumerators, so both halves
  // of a pair need the same edit.
  script::Enum<PlayAction::MountName>(l, "PlayAction.MountName",
                                      {{"Root", Root},
                                       {"Land", Land},
                                       {"Efx_head", Efx_head},
                                       {"Efx_shoulder_l", Efx_shoulder_l},
                                       {"Efx_shoulder_r", Efx_shoulder_r},
                                       {"Efx_hands_l", Efx_hands_l},
                                       {"Efx_hands_r", Efx_hands_r},
                                       {"Efx_foot_l", Efx_foot_l},
                                       {"Efx_foot_r", Efx_foot_r},
                                       {"Edx_spine", Edx_spine},
                                       {"Msg", Msg}});
}

void Lua_PlayAnimation::reg(lua_State* l) {
  // Parameter and Value are capitalised, unlike the fields of PlayAction, and Lua names are
  // case-sensitive: parameter would not find the field.
  script::Class<PlayAnimation, ActorEvent>(l, "PlayAnimation")
      .Property<&PlayAnimation::Parameter>("Parameter")
      .Property<&PlayAnimation::Value>("Value");
}

void Lua_SendMessageGameObjectEx::reg(lua_State* l) {
  // Carries a Parameter and no target of its own; the class below is the one that adds a Target.
  script::Class<SendMessageGameObjectEx, ActorEvent>(l, "SendMessageGameObjectEx")
      .Property<&SendMessageGameObjectEx::Parameter>("Parameter");
}

void Lua_SendMessageWithGameObject::reg(lua_State* l) {
  // Does not derive from SendMessageGameObjectEx, so Parameter has to be listed again here.
  script::Class<SendMessageWithGameObject, ActorEvent>(l, "SendMessageWithGameObject")
      .Property<&SendMessageWithGameObject::Target>("Target")
      .Property<&SendMessageWithGameObject::Parameter>("Parameter");
}

void Lua_ShowBubble::reg(lua_State* l) {
  // The on and off states share one class through isOn, where game objects have separate enable
  // and disable classes.
  script::Class<ShowBubble, ActorEvent>(l, "ShowBubble")
      .Property<&ShowBubble::talkText>("talkText")
      .Property<&ShowBubble::isOn>("isOn");
}

void Lua_BlurToggle::reg(lua_State* l) {
  // The first of the two GlobalEvent items. Its switch is called enable, which is not the name
  // FogToggle uses.
  script::Class<BlurToggle, GlobalEvent>(l, "BlurToggle")
      .Property<&BlurToggle::enable>("enable")
      .Property<&BlurToggle::boundGO>("boundGO");
}

void Lua_FogMode::reg(lua_State* l) {
  using enum FogMode;
  // FogMode is declared outside any class, so its script name has no owner and no dot, unlike the
  // nested enumerations in this group.
  script::Enum<FogMode>(l, "FogMode",
                        {{"Linear", Linear},
                         {"Exponential", Exponential},
                         {"ExponentialSquared", ExponentialSquared}});
}

void Lua_FogToggle::reg(lua_State* l) {
  // The switch is enbale in scripts as in C++. The word end is reserved in Lua, so item.end is a
  // syntax error, and a script has to write item["end"] to reach that field; start has no such
  // limit.
  script::Class<FogToggle, GlobalEvent>(l, "FogToggle")
      .Property<&FogToggle::enbale>("enbale")
      .Property<&FogToggle::fogColor>("fogColor")
      .Property<&FogToggle::start>("start")
      .Property<&FogToggle::end>("end")
      .Property<&FogToggle::fogMode>("fogMode");
}

void Lua_ShowBubbleEx::reg(lua_State* l) {
  // A GlobalAction, where ShowBubble is an ActorEvent. It names its actor in a field and has no
  // isOn, so scripts cannot treat the two bubbles alike.
  script::Class<ShowBubbleEx, GlobalAction>(l, "ShowBubbleEx")
      .Property<&ShowBubbleEx::talkText>("talkText")
      .Property<&ShowBubbleEx::actor>("actor");
}

void Lua_CameraEffect::reg(lua_State* l) {
  // Shares no fields with CameraDepth below, though both are GlobalAction items concerned with the
  // camera.
  script::Class<CameraEffect, GlobalAction>(l, "CameraEffect")
      .Property<&CameraEffect::needDynamicBlur>("needDynamicBlur")
      .Property<&CameraEffect::effect>("effect");
}

void Lua_PlayEffect::reg(lua_State* l) {
  // The effect is given by effectName here, while ShowEffectWindow offers effectId and effectObj.
  script::Class<PlayEffect, GlobalAction>(l, "PlayEffect")
      .Property<&PlayEffect::effectName>("effectName");
}

void Lua_ShowBarrageText::reg(lua_State* l) {
  using Self = ShowBarrageText;
  // Movement is described by direction, isRandom and the two positions, and fading by two separate
  // times. The accepted names for a direction are registered by the next function.
  script::Class<Self, GlobalAction>(l, "ShowBarrageText")
      .Property<&Self::text>("text")
      .Property<&Self::fontSize>("fontSize")
      .Property<&Self::textColor>("textColor")
      .Property<&Self::direction>("direction")
      .Property<&Self::isRandom>("isRandom")
      .Property<&Self::initPos>("initPos")
      .Property<&Self::endPos>("endPos")
      .Property<&Self::fadeInTime>("fadeInTime")
      .Property<&Self::fadeOutTime>("fadeOutTime");
}

void Lua_ShowBarrageText_Direction::reg(lua_State* l) {
  using enum ShowBarrageText::Direction;
  // The two names ending in Ex are enumerators in their own right: FromTopToBottomEx is a
  // different value to pass than FromTopToBottom, and no Ex form is listed for the horizontal
  // directions.
  script::Enum<ShowBarrageText::Direction>(l, "ShowBarrageText.Direction",
                                           {{"FromLeftToRight", FromLeftToRight},
                                            {"FromRightToLeft", FromRightToLeft},
                                            {"FromTopToBottom", FromTopToBottom},
                                            {"FromBottomToTop", FromBottomToTop},
                                            {"FromTopToBottomEx", FromTopToBottomEx},
                                            {"FromBottomToTopEx", FromBottomToTopEx},
                                            {"EveryDirection", EveryDirection}});
}

void Lua_ShowEffectWindow::reg(lua_State* l) {
  using Self = ShowEffectWindow;
  // Placement is split into four separate numbers, so a script that moves the window sets offsetX
  // and offsetY one by one.
  script::Class<Self, GlobalAction>(l, "ShowEffectWindow")
      .Property<&Self::offsetX>("offsetX")
      .Property<&Self::offsetY>("offsetY")
      .Property<&Self::width>("width")
      .Property<&Self::height>("height")
      .Property<&Self::effectId>("effectId")
      .Property<&Self::effectObj>("effectObj");
}

void Lua_TimeScaleSetting::reg(lua_State* l) {
  // This is the authored value on an item. The director's SetTimeScale is a separate static call.
  script::Class<TimeScaleSetting, GlobalAction>(l, "TimeScaleSetting")
      .Property<&TimeScaleSetting::timeScale>("timeScale");
}

void Lua_UICommonShowSceneWindow::reg(lua_State* l) {
  // The field is sortOder here and in both talk windows, but sortOrder in UISingleImageWindow. A
  // script that handles several windows has to pick the name by class.
  script::Class<UICommonShowSceneWindow, GlobalAction>(l, "UICommonShowSceneWindow")
      .Property<&UICommonShowSceneWindow::sortOder>("sortOder");
}

void Lua_UISingleImageWindow::reg(lua_State* l) {
  // Uses sortOrder, the one window in this group to do so.
  script::Class<UISingleImageWindow, GlobalAction>(l, "UISingleImageWindow")
      .Property<&UISingleImageWindow::imageSprite>("imageSprite")
      .Property<&UISingleImageWindow::color>("color")
      .Property<&UISingleImageWindow::sortOrder>("sortOrder");
}

void Lua_ShowTextByStory::reg(lua_State* l) {
  // The lines shown are described by ShowTextByStory.MessageInfo below, not by the record of the
  // same short name in ShowTextByTalk.
  script::Class<ShowTextByStory, GlobalAction>(l, "ShowTextByStory")
      .Property<&ShowTextByStory::info>("info")
      .Property<&ShowTextByStory::isCanSkip>("isCanSkip");
}

void Lua_ShowTextByStory_MessageInfo::reg(lua_State* l) {
  using Self = ShowTextByStory::MessageInfo;
  // The colour comes with a hasColor flag beside it, so a script that sets color should look at
  // the flag as well.
  script::Class<Self>(l, "ShowTextByStory.MessageInfo")
      .Property<&Self::msg>("msg")
      .Property<&Self::interval>("interval")
      .Property<&Self::hasColor>("hasColor")
      .Property<&Self::color>("color")
      .Property<&Self::fontSize>("fontSize");
}

void Lua_ShowTextByTalk::reg(lua_State* l) {
  // Has the same two fields as ShowTextByStory but no common base beyond GlobalAction, so a field
  // added to one has to be added to the other by hand.
  script::Class<ShowTextByTalk, GlobalAction>(l, "ShowTextByTalk")
      .Property<&ShowTextByTalk::info>("info")
      .Property<&ShowTextByTalk::isCanSkip>("isCanSkip");
}

void Lua_ShowTextByTalk_MessageInfo::reg(lua_State* l) {
  using Self = ShowTextByTalk::MessageInfo;
  // The speaker's name and the message each have their own flag, colour and font size, six fields
  // in place of the story record's three. The prefixes matter: hasColor in the story record is
  // msgHasColor or nameHasColor here.
  script::Class<Self>(l, "ShowTextByTalk.MessageInfo")
      .Property<&Self::isAvater>("isAvater")
      .Property<&Self::name>("name")
      .Property<&Self::msg>("msg")
      .Property<&Self::interval>("interval")
      .Property<&Self::nameHasColor>("nameHasColor")
      .Property<&Self::nameColor>("nameColor")
      .Property<&Self::nameFontSize>("nameFontSize")
      .Property<&Self::msgHasColor>("msgHasColor")
      .Property<&Self::msgColor>("msgColor")
      .Property<&Self::msgFontSize>("msgFontSize");
}

void Lua_UICommonTalkWindow::reg(lua_State* l) {
  // Its info and sortOder match those of UIGlobalTalkWindow by name only; the two windows are
  // unrelated classes with a TalkInfo each.
  script::Class<UICommonTalkWindow, GlobalAction>(l, "UICommonTalkWindow")
      .Property<&UICommonTalkWindow::info>("info")
      .Property<&UICommonTalkWindow::sortOder>("sortOder");
}

void Lua_UICommonTalkWindow_TalkInfo::reg(lua_State* l) {
  using Self = UICommonTalkWindow::TalkInfo;
  // Has a durationTime but no start time, which is one of the two differences from the global
  // window's record.
  script::Class<Self>(l, "UICommonTalkWindow.TalkInfo")
      .Property<&Self::isLeft>("isLeft")
      .Property<&Self::headImagePath>("headImagePath")
      .Property<&Self::headName>("headName")
      .Property<&Self::talkText>("talkText")
      .Property<&Self::durationTime>("durationTime");
}

void Lua_UIGlobalTalkWindow::reg(lua_State* l) {
  // Has to be kept in step with UICommonTalkWindow by hand if scripts are to treat both windows
  // the same way.
  script::Class<UIGlobalTalkWindow, GlobalAction>(l, "UIGlobalTalkWindow")
      .Property<&UIGlobalTalkWindow::info>("info")
      .Property<&UIGlobalTalkWindow::sortOder>("sortOder");
}

void Lua_UIGlobalTalkWindow_TalkInfo::reg(lua_State* l) {
  using Self = UIGlobalTalkWindow::TalkInfo;
  // Adds beginTime and talkId to the five fields that UICommonTalkWindow.TalkInfo has. Script code
  // that reads either of them works on this record only.
  script::Class<Self>(l, "UIGlobalTalkWindow.TalkInfo")
      .Property<&Self::isLeft>("isLeft")
      .Property<&Self::headImagePath>("headImagePath")
      .Property<&Self::headName>("headName")
      .Property<&Self::talkText>("talkText")
      .Property<&Self::beginTime>("beginTime")
      .Property<&Self::durationTime>("durationTime")
      .Property<&Self::talkId>("talkId");
}

void Lua_CameraDepth::reg(lua_State* l) {
  // The list mixes authored input such as curve with initFieldOfView and cameraCmp, all equally
  // open to scripts.
  script::Class<CameraDepth, GlobalAction>(l, "CameraDepth")
      .Property<&CameraDepth::tranGameObject>("tranGameObject")
      .Property<&CameraDepth::curve>("curve")
      .Property<&CameraDepth::initFieldOfView>("initFieldOfView")
      .Property<&CameraDepth::cameraCmp>("cameraCmp");
}

void Lua_HeartBeat::reg(lua_State* l) {
  // originalPos is exposed like the settings beside it, so a script can overwrite it as well as
  // read it through this entry.
  script::Class<HeartBeat, GlobalAction>(l, "HeartBeat")
      .Property<&HeartBeat::targetCam>("targetCam")
      .Property<&HeartBeat::beatRate>("beatRate")
      .Property<&HeartBeat::originalPos>("originalPos");
}

void Lua_Shake::reg(lua_State* l) {
  // Also exposes an originalPos, but as a member of its own: HeartBeat and Shake are siblings
  // under GlobalAction.
  script::Class<Shake, GlobalAction>(l, "Shake")
      .Property<&Shake::shakeTransform>("shakeTransform")
      .Property<&Shake::shakeAmount>("shakeAmount")
      .Property<&Shake::decreaseFactor>("decreaseFactor")
      .Property<&Shake::shakeTime>("shakeTime")
      .Property<&Shake::originalPos>("originalPos");
}

void Lua_ShakeEx::reg(lua_State* l) {
  // Calls its start position initPos, where Shake has originalPos, and is shaped by a curve and an
  // amplitude instead of an amount and a decrease factor.
  script::Class<ShakeEx, GlobalAction>(l, "ShakeEx")
      .Property<&ShakeEx::shakeObj>("shakeObj")
      .Property<&ShakeEx::shakeDirection>("shakeDirection")
      .Property<&ShakeEx::curve>("curve")
      .Property<&ShakeEx::shakeAmplitude>("shakeAmplitude")
      .Property<&ShakeEx::initPos>("initPos");
}

void Lua_ShakeEx_Direction::reg(lua_State* l) {
  using enum ShakeEx::Direction;
  // The enumerators are very short, so bringing them in inside this body keeps such names out of
  // the rest of the namespace.
  script::Enum<ShakeEx::Direction>(
      l, "ShakeEx.Direction",
      {{"X", X}, {"Y", Y}, {"Z", Z}, {"XY", XY}, {"XZ", XZ}, {"YZ", YZ}, {"XYZ", XYZ}});
}

void Lua_ShakeObject::reg(lua_State* l) {
  // Shares four field names with ShakeEx but does not derive from it. In place of initPos it
  // exposes progressTime, isBegin and isEnd.
  script::Class<ShakeObject, GlobalAction>(l, "ShakeObject")
      .Property<&ShakeObject::shakeObj>("shakeObj")
      .Property<&ShakeObject::shakeDirection>("shakeDirection")
      .Property<&ShakeObject::curve>("curve")
      .Property<&ShakeObject::shakeAmplitude>("shakeAmplitude")
      .Property<&ShakeObject::progressTime>("progressTime")
      .Property<&ShakeObject::isBegin>("isBegin")
      .Property<&ShakeObject::isEnd>("isEnd");
}

void Lua_ScreenFade::reg(lua_State* l) {
  // The fields are registered once here for the four fades below, which name ScreenFade as their
  // base and list nothing themselves. Renaming a string here therefore changes what scripts use on
  // those classes too.
  script::Class<ScreenFade, GlobalAction>(l, "ScreenFade")
      .Property<&ScreenFade::From>("From")
      .Property<&ScreenFade::To>("To")
      .Property<&ScreenFade::transGameObject>("transGameObject")
      .Property<&ScreenFade::image>("image");
}

void Lua_FadeFromBlackEx::reg(lua_State* l) {
  // Naming ScreenFade and not GlobalAction as the base is what links this class to From, To,
  // transGameObject and image.
  script::Class<FadeFromBlackEx, ScreenFade>(l, "FadeFromBlackEx");
}

void Lua_FadeFromWhiteEx::reg(lua_State* l) {
  // Differs from the black version in type alone as far as scripts can see.
  script::Class<FadeFromWhiteEx, ScreenFade>(l, "FadeFromWhiteEx");
}

void Lua_FadeToBlackEx::reg(lua_State* l) {
  // Registered as a class of its own and not as a reversed FadeFromBlackEx, so scripts tell the
  // direction by the class.
  script::Class<FadeToBlackEx, ScreenFade>(l, "FadeToBlackEx");
}

void Lua_FadeToWhiteEx::reg(lua_State* l) {
  // A new fade follows the same pattern: one line with ScreenFade as base, plus a KV_BINDING entry
  // in world.h.
  script::Class<FadeToWhiteEx, ScreenFade>(l, "FadeToWhiteEx");
}

}  // namespace kv

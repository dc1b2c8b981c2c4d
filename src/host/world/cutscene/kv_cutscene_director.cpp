/*
 * Carries calls both ways between cutscenes and scripts. Going out, a trigger hands its arguments
 * unchanged to Forward, which calls the script function in the matching static slot. Coming in,
 * the four ByName functions find a cutscene and call one member function on it through Control,
 * without touching a slot. The slots are shared by the whole program, so a function registered
 * later takes over from the earlier one for every cutscene. The last two functions use no slot
 * either: one reads the current shot's camera, the other rewrites the actors of a track group.
 */
#include "host/world/cutscene/kv_cutscene_director.h"

#include "engine/base/describe.h"
#include "engine/cutscene/cutscene.h"
#include "engine/cutscene/track_group.h"

namespace kv {
namespace {

// What the slot's function returns is of no interest.
template <class... Args>
void Forward(const ScriptFunction& slot, const Args&... args) {
  // An empty slot is a normal state before the scripts have registered, so it is passed over in
  // silence. The template takes arguments of whatever number and type it is given, so adding,
  // dropping or swapping one in a trigger still compiles but changes what the script function
  // receives.
  if (slot) slot(args...);
}

// The member function is a template argument, so the lookup by name is written once for play,
// pause, skip and stop. It has to be callable without arguments.
template <auto kControl>
void Control(std::string_view cutsceneName) {
  if (Cutscene* cutscene = Cutscene::Find(cutsceneName)) (cutscene->*kControl)();
}

}  // namespace

const Type KvCutsceneDirector::kType = Describe<KvCutsceneDirector>("KvCutsceneDirector");

void KvCutsceneDirector::ShowAction(const std::string& cutsceneName, const std::string& msg) {
  Forward(msgHandle, cutsceneName, msg);
}

// The target goes on as it is, with no test for null here or in the other triggers that take a
// pointer.
void KvCutsceneDirector::ShowActionByGameObject(const std::string& cutsceneName, Transform* target,
                                                const std::string& msg) {
  Forward(objectMsgHandle, cutsceneName, target, msg);
}

void KvCutsceneDirector::CutSceneFinished(const std::string& cutsceneName,
                                          const std::string& additionInfo) {
  Forward(finishedHandle, cutsceneName, additionInfo);
}

void KvCutsceneDirector::CutSceneBegin(const std::string& cutsceneName,
                                       const std::string& additionInfo) {
  Forward(beginHandle, cutsceneName, additionInfo);
}

void KvCutsceneDirector::CutScenePause(const std::string& cutsceneName,
                                       const std::string& additionInfo) {
  Forward(pauseHandle, cutsceneName, additionInfo);
}

void KvCutsceneDirector::ShowTextByTalk(const std::string& param, bool isCanSkip) {
  Forward(talkHandle, param, isCanSkip);
}

void KvCutsceneDirector::ShowTextByStory(const std::string& param, bool isCanSkip) {
  Forward(storyHandle, param, isCanSkip);
}

void KvCutsceneDirector::ShowCommonTalkWindow(const std::string& param, int sortOrder) {
  Forward(commonTalkHandle, param, sortOrder);
}

void KvCutsceneDirector::ShowGlobalTalkWindow(const std::string& param, int sortOrder) {
  Forward(globalTalkHandle, param, sortOrder);
}

void KvCutsceneDirector::ShowCommonSceneWindow(float duration, int sortOrder) {
  Forward(commonSceneHandle, duration, sortOrder);
}

void KvCutsceneDirector::ShowSingleImageWindow(Sprite* imageSprite, Color color, float duration,
                                               int sortOrder) {
  Forward(singleImageHandle, imageSprite, color, duration, sortOrder);
}

// The direction arrives as a number; the Direction enum of the ShowBarrageText item gives the
// meanings, from 0 to 6.
void KvCutsceneDirector::ShowBarrageText(const std::string& text, int fontSize, Color textColor,
                                         float duration, int direction, bool isRandom,
                                         Vector2 initPos, Vector2 endPos, float fadeInTime,
                                         float fadeOutTime) {
  Forward(barrangeHandle, text, fontSize, textColor, duration, direction, isRandom, initPos, endPos,
          fadeInTime, fadeOutTime);
}

void KvCutsceneDirector::ShowEffect(const std::string& effectName, float duration) {
  Forward(effectHandle, effectName, duration);
}

// The object comes before the id, although the item declares them the other way round, and the
// duration comes first, while ShowEffect has it last. Scripts read by position, so this order has
// to stay.
void KvCutsceneDirector::ShowEffectWindow(float duration, float offsetX, float offsetY, float width,
                                          float height, SceneObject* effectObj, int effectId) {
  Forward(showEffectHandle, duration, offsetX, offsetY, width, height, effectObj, effectId);
}

void KvCutsceneDirector::ShowCameraEffect(float duration, bool needDynamicBlur,
                                          SceneObject* effect) {
  Forward(cameraEffectHandle, duration, needDynamicBlur, effect);
}

void KvCutsceneDirector::TriggerBlurEffect(bool toggle, SceneObject* go) {
  Forward(blurEffectHandle, toggle, go);
}

void KvCutsceneDirector::TriggerFogEffect(bool toggle, Color fogColor, float start, float end,
                                          int fogMode) {
  Forward(fogEffectHandle, toggle, fogColor, start, end, fogMode);
}

void KvCutsceneDirector::SetTimeScale(float timeScale, float duration) {
  Forward(timeScaleSetHandle, timeScale, duration);
}

void KvCutsceneDirector::PlayAnimation(const std::string& cutsceneName, Transform* target,
                                       const std::string& animationName, bool state) {
  Forward(playAnimationHandle, cutsceneName, target, animationName, state);
}

// The optional is passed whole. Unwrapping it into a list here would erase the difference between
// no templates and an empty list.
void KvCutsceneDirector::PlayAction(
    const std::string& cutsceneName, Transform* target, const std::string& actionName, bool state,
    const std::string& effectInfo,
    const std::optional<std::vector<Handle<SceneObject>>>& gameObjects) {
  Forward(playActionHandle, cutsceneName, target, actionName, state, effectInfo, gameObjects);
}

void KvCutsceneDirector::PlayActorAnimator(const std::string& rootName, Transform* target,
                                           int configId) {
  Forward(actorAnimatorHandle, rootName, target, configId);
}

void KvCutsceneDirector::TalkBubbleByText(const std::string& cutsceneName, Transform* target,
                                          const std::string& bubbleText, bool isOn) {
  Forward(talkBubbleHandle, cutsceneName, target, bubbleText, isOn);
}

void KvCutsceneDirector::TalkBubbleExByText(Transform* target, const std::string& bubbleText,
                                            float duration) {
  Forward(talkBubbleExHandle, target, bubbleText, duration);
}

void KvCutsceneDirector::EnableGameObject(const std::string& transName) {
  Forward(enableGameObjectHandle, transName);
}

void KvCutsceneDirector::DisableGameObject(const std::string& transName) {
  Forward(disableGameObjectHandle, transName);
}

// This and the next three act on the cutscene directly. They do not themselves call the begin,
// pause or finished slots.
void KvCutsceneDirector::PlayCutSceneByName(std::string_view cutsceneName) {
  Control<&Cutscene::Play>(cutsceneName);
}

void KvCutsceneDirector::PauseCutSceneByName(std::string_view cutsceneName) {
  Control<&Cutscene::Pause>(cutsceneName);
}

void KvCutsceneDirector::SkipCutSceneByName(std::string_view cutsceneName) {
  Control<&Cutscene::Skip>(cutsceneName);
}

void KvCutsceneDirector::StopCutSceneByName(std::string_view cutsceneName) {
  Control<&Cutscene::Stop>(cutsceneName);
}

Camera* KvCutsceneDirector::GetCurrentGameObject() { return Cutscene::CurrentShotCamera(); }

void KvCutsceneDirector::GetMutiActorTrackGroup(std::string_view path,
                                                std::string_view transformPath) {
  const SceneObject* object = SceneObject::Find(path);
  auto* group = object ? object->GetComponent<MultiActorTrackGroup>() : nullptr;
  if (!group) return;
  // The index walks the places while `from` walks the names. With "A|B|C" and two actors, A goes
  // to place 0 and B to place 1, then the loop ends and C is ignored.
  for (std::size_t i = 0, from = 0; i < group->actors.size(); ++i) {
    const std::size_t bar = transformPath.find('|', from);
    // For the last name `bar` is npos, so the count is far too large, and substr cuts it to the
    // end of the text. A name that finds nothing still uses up its turn: if B is missing from
    // "A|B|C", C goes to place 2, not 1.
    if (SceneObject* actor = SceneObject::Find(transformPath.substr(from, bar - from))) {
      group->actors[i] = actor->GetTransform();
    }
    // Without this return, npos + 1 would wrap to 0 and the names would be dealt out again from
    // the first one to the remaining places.
    if (bar == std::string_view::npos) return;
    from = bar + 1;
  }
}

}  // namespace kv

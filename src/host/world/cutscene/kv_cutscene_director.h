// The bridge between cutscenes and the scripts. The game's own items do not act: each kind calls
// one function that the scripts registered for it, so the scripts decide what a talk window, a
// bubble or a fog change does, and the cutscene says only when and with which values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "script/script_function.h"

namespace kv {

// All of it is static. The slots keep their functions until they are set again; after a restart,
// a function of the closed state does nothing until the new scripts register theirs.
class KvCutsceneDirector : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Each setter replaces its slot; the trigger beside it calls the function in the slot with its
  // own arguments, and does nothing while the slot is empty.
  static void SetMsgHandleFunc(ScriptFunction func) { msgHandle = std::move(func); }
  static void ShowAction(const std::string& cutsceneName, const std::string& msg);

  static void SetObjectMsgHandleFunc(ScriptFunction func) { objectMsgHandle = std::move(func); }
  static void ShowActionByGameObject(const std::string& cutsceneName, Transform* target,
                                     const std::string& msg);

  static void SetFinishedHandleFunc(ScriptFunction func) { finishedHandle = std::move(func); }
  static void CutSceneFinished(const std::string& cutsceneName, const std::string& additionInfo);

  static void SetBeginHandleFunc(ScriptFunction func) { beginHandle = std::move(func); }
  static void CutSceneBegin(const std::string& cutsceneName, const std::string& additionInfo);

  static void SetPauseHandleFunc(ScriptFunction func) { pauseHandle = std::move(func); }
  static void CutScenePause(const std::string& cutsceneName, const std::string& additionInfo);

  static void SetTalkHandleFunc(ScriptFunction func) { talkHandle = std::move(func); }
  static void ShowTextByTalk(const std::string& param, bool isCanSkip);

  static void SetStoryHandleFunc(ScriptFunction func) { storyHandle = std::move(func); }
  static void ShowTextByStory(const std::string& param, bool isCanSkip);

  static void SetCommonTalkHandleFunc(ScriptFunction func) { commonTalkHandle = std::move(func); }
  static void ShowCommonTalkWindow(const std::string& param, int sortOrder);

  static void SetGlobalTalkHandleFunc(ScriptFunction func) { globalTalkHandle = std::move(func); }
  static void ShowGlobalTalkWindow(const std::string& param, int sortOrder);

  static void SetCommonSceneHandleFunc(ScriptFunction func) { commonSceneHandle = std::move(func); }
  static void ShowCommonSceneWindow(float duration, int sortOrder);

  static void SetSingleImageHandleFunc(ScriptFunction func) { singleImageHandle = std::move(func); }
  static void ShowSingleImageWindow(Sprite* imageSprite, Color color, float duration,
                                    int sortOrder);

  static void SetBarrageTextHandleFunc(ScriptFunction func) { barrangeHandle = std::move(func); }
  static void ShowBarrageText(const std::string& text, int fontSize, Color textColor,
                              float duration, int direction, bool isRandom, Vector2 initPos,
                              Vector2 endPos, float fadeInTime, float fadeOutTime);

  static void SetEffectHandleFunc(ScriptFunction func) { effectHandle = std::move(func); }
  static void ShowEffect(const std::string& effectName, float duration);

  static void SetShowEffectHandle(ScriptFunction func) { showEffectHandle = std::move(func); }
  static void ShowEffectWindow(float duration, float offsetX, float offsetY, float width,
                               float height, SceneObject* effectObj, int effectId);

  static void SetCameraEffectHandle(ScriptFunction func) { cameraEffectHandle = std::move(func); }
  static void ShowCameraEffect(float duration, bool needDynamicBlur, SceneObject* effect);

  static void SetBlurEffectHandleFunc(ScriptFunction func) { blurEffectHandle = std::move(func); }
  static void TriggerBlurEffect(bool toggle, SceneObject* go);

  static void SetFogEffectHandleFunc(ScriptFunction func) { fogEffectHandle = std::move(func); }
  static void TriggerFogEffect(bool toggle, Color fogColor, float start, float end, int fogMode);

  static void SetTimeScaleHandleFunc(ScriptFunction func) { timeScaleSetHandle = std::move(func); }
  static void SetTimeScale(float timeScale, float duration);

  static void SetPlayAnimationHandleFunc(ScriptFunction func) {
    playAnimationHandle = std::move(func);
  }
  static void PlayAnimation(const std::string& cutsceneName, Transform* target,
                            const std::string& animationName, bool state);

  static void SetPlayAction(ScriptFunction func) { playActionHandle = std::move(func); }
  // The templates are none, rather than an empty list, when there are no effects.
  static void PlayAction(const std::string& cutsceneName, Transform* target,
                         const std::string& actionName, bool state, const std::string& effectInfo,
                         const std::optional<std::vector<Handle<SceneObject>>>& gameObjects);

  static void SetActorAnimatorHandle(ScriptFunction func) { actorAnimatorHandle = std::move(func); }
  static void PlayActorAnimator(const std::string& rootName, Transform* target, int configId);

  static void SetTalkBubbleHandleFunc(ScriptFunction func) { talkBubbleHandle = std::move(func); }
  static void TalkBubbleByText(const std::string& cutsceneName, Transform* target,
                               const std::string& bubbleText, bool isOn);

  static void SetTalkBubbleExHandleFunc(ScriptFunction func) {
    talkBubbleExHandle = std::move(func);
  }
  static void TalkBubbleExByText(Transform* target, const std::string& bubbleText, float duration);

  static void SetEnableGameObjectHandle(ScriptFunction func) {
    enableGameObjectHandle = std::move(func);
  }
  static void EnableGameObject(const std::string& transName);

  static void SetDisableGameObjectHandle(ScriptFunction func) {
    disableGameObjectHandle = std::move(func);
  }
  static void DisableGameObject(const std::string& transName);

  // The cutscene on the scene object of that name or path; nothing when there is none.
  static void PlayCutSceneByName(std::string_view cutsceneName);
  static void PauseCutSceneByName(std::string_view cutsceneName);
  static void SkipCutSceneByName(std::string_view cutsceneName);
  static void StopCutSceneByName(std::string_view cutsceneName);

  // The camera of the shot now showing; null when none shows.
  static Camera* GetCurrentGameObject();
  // Puts the objects named in `transformPath`, separated by "|", in the places of the actors of
  // the multi-actor track group on the object `path`, in order. A name that finds nothing leaves
  // its place as it is, and so do places beyond the names.
  static void GetMutiActorTrackGroup(std::string_view path, std::string_view transformPath);

 private:
  static inline ScriptFunction msgHandle;
  static inline ScriptFunction finishedHandle;
  static inline ScriptFunction beginHandle;
  static inline ScriptFunction pauseHandle;
  static inline ScriptFunction objectMsgHandle;
  static inline ScriptFunction talkHandle;
  static inline ScriptFunction storyHandle;
  static inline ScriptFunction barrangeHandle;
  static inline ScriptFunction effectHandle;
  static inline ScriptFunction playAnimationHandle;
  static inline ScriptFunction singleImageHandle;
  static inline ScriptFunction commonTalkHandle;
  static inline ScriptFunction globalTalkHandle;
  static inline ScriptFunction commonSceneHandle;
  static inline ScriptFunction blurEffectHandle;
  static inline ScriptFunction fogEffectHandle;
  static inline ScriptFunction playActionHandle;
  static inline ScriptFunction talkBubbleHandle;
  static inline ScriptFunction talkBubbleExHandle;
  static inline ScriptFunction timeScaleSetHandle;
  static inline ScriptFunction cameraEffectHandle;
  static inline ScriptFunction actorAnimatorHandle;
  static inline ScriptFunction showEffectHandle;
  static inline ScriptFunction enableGameObjectHandle;
  static inline ScriptFunction disableGameObjectHandle;
};

}  // namespace kv

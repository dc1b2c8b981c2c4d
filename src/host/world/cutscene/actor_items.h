// The game's actor events. Each hands its values to its function of KvCutsceneDirector when it
// fires for an actor, and does nothing without one.
#pragma once

#include <string>
#include <vector>

#include "engine/cutscene/cutscene_item.h"
#include "engine/scene/scene_object.h"

namespace kv {

class DirectorActorEvent : public ActorEvent {
  KV_TYPE(ActorEvent)

 protected:
  DirectorActorEvent() = default;

  // The name of the top scene object above the item: the cutscene's own, when it is a root.
  std::string CutsceneName() const;
  // The name of the object two levels above the item: its track group.
  std::string TrackGroupName() const;

 private:
  void Trigger(SceneObject* actor) final;
  virtual void Fire(SceneObject& actor) = 0;
};

class ActorAnimator : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  int configId = 0;

 private:
  void Fire(SceneObject& actor) override;
};

class CutSceneBegin : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  std::string AdditionInfo;

 private:
  void Fire(SceneObject& actor) override;
};

class CutSceneFinished : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  std::string AdditionInfo;

 private:
  void Fire(SceneObject& actor) override;
};

class CutScenePause : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  std::string AdditionInfo;

 private:
  void Fire(SceneObject& actor) override;
};

class DisableGameObjectEx : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 private:
  void Fire(SceneObject& actor) override;
};

class EnableGameObjectEx : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 private:
  void Fire(SceneObject& actor) override;
};

// Also hands on its effects: as a text, and their templates as a list.
class PlayAction : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  // Where on the actor an effect is put.
  enum class MountName {
    Root = 0,
    Land = 1,
    Efx_head = 2,
    Efx_shoulder_l = 3,
    Efx_shoulder_r = 4,
    Efx_hands_l = 5,
    Efx_hands_r = 6,
    Efx_foot_l = 7,
    Efx_foot_r = 8,
    Edx_spine = 9,
    Msg = 10,
  };

  struct EffectInfo {
    static const Type kType;

    Handle<SceneObject> prefab;  // a template
    int frames = 0;
    float existTimes = 0;
    MountName mountName = MountName::Root;

    std::string Text() const;  // frames;existTimes;mountName
  };

  std::string actionName;
  bool actionEnabled = false;
  std::vector<EffectInfo> effectInfo;

 private:
  void Fire(SceneObject& actor) override;
};

class PlayAnimation : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  std::string Parameter;
  bool Value = false;

 private:
  void Fire(SceneObject& actor) override;
};

class SendMessageGameObjectEx : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  std::string Parameter;

 private:
  void Fire(SceneObject& actor) override;
};

class SendMessageWithGameObject : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  Handle<Transform> Target;
  std::string Parameter;

 private:
  void Fire(SceneObject& actor) override;
};

class ShowBubble : public DirectorActorEvent {
  KV_TYPE(DirectorActorEvent)

 public:
  std::string talkText;
  bool isOn = false;

 private:
  void Fire(SceneObject& actor) override;
};

}  // namespace kv

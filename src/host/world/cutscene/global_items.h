// The game's global events and the simpler of its global actions. Each hands its values to its
// function of KvCutsceneDirector once: an event when it fires, an action when it is triggered.
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/cutscene/cutscene_item.h"
#include "engine/scene/scene_object.h"

namespace kv {

// As the scripts are told it.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// As an event this has no duration to give, and TriggerBlurEffect in the director accordingly
// takes just a switch and an object.
class BlurToggle : public GlobalEvent {
  KV_TYPE(GlobalEvent)

 public:
  bool enable = false;
  Handle<SceneObject> boundGO;

 private:
  void Trigger() override;
};

// TriggerFogEffect takes the mode as a plain int, so the numbers of FogMode are what a script
// compares with, 3 for ExponentialSquared for instance. Renumbering the enum would change the
// meaning of fog in every script that reads it.
class FogToggle : public GlobalEvent {
  KV_TYPE(GlobalEvent)

 public:
  bool enbale = false;
  Color fogColor = kWhite;
  float start = 0;
  float end = 0;
  FogMode fogMode = FogMode::Linear;

 private:
  void Trigger() override;
};

// Only when it has an actor.
class ShowBubbleEx : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  std::string talkText;
  Handle<SceneObject> actor;

 private:
  void Trigger() override;
};

// ShowCameraEffect in the director wants a duration ahead of these two values. It is not a field
// here.
class CameraEffect : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  bool needDynamicBlur = false;
  Handle<SceneObject> effect;

 private:
  void Trigger() override;
};

class PlayEffect : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  std::string effectName;

 private:
  void Trigger() override;
};

class ShowBarrageText : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  // The director passes the direction on as an int, so these numbers are a contract with the
  // scripts. A new direction needs a new number, and the existing ones must keep theirs.
  enum class Direction {
    FromLeftToRight = 0,
    FromRightToLeft = 1,
    FromTopToBottom = 2,
    FromBottomToTop = 3,
    FromTopToBottomEx = 4,
    FromBottomToTopEx = 5,
    EveryDirection = 6,
  };

  std::string text;
  int fontSize = 0;
  Color textColor = kWhite;
  Direction direction = Direction::FromLeftToRight;
  bool isRandom = false;
  Vector2 initPos{0};
  Vector2 endPos{0};
  float fadeInTime = 0;
  float fadeOutTime = 0;

 private:
  void Trigger() override;
};

// The id and the object are independent fields, and the director's function has a parameter for
// each. Choosing between them is left to the script.
class ShowEffectWindow : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  float offsetX = 0;
  float offsetY = 0;
  float width = 0;
  float height = 0;
  int effectId = 0;
  Handle<SceneObject> effectObj;

 private:
  void Trigger() override;
};

class TimeScaleSetting : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  // At 1 time runs at its usual speed, so an item left at its default asks for no slowing or
  // speeding up.
  float timeScale = 1;

 private:
  void Trigger() override;
};

class UICommonShowSceneWindow : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  int sortOder = 0;

 private:
  void Trigger() override;
};

class UISingleImageWindow : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  Handle<Sprite> imageSprite;
  Color color = kWhite;
  int sortOrder = 0;

 private:
  void Trigger() override;
};

}  // namespace kv

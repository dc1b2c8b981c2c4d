// Settings and callbacks gathered once, to be given to any number of tweens in one step.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace kv {

// Tween::SetAs takes all of it. Every setting starts as a new tween's does.
class TweenParams : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // Back to the defaults, callbacks included.
  TweenParams& Clear();

  TweenParams& SetAutoKill(bool autoKill = true);
  TweenParams& SetId(std::string id);
  TweenParams& SetTarget(Object* target);
  TweenParams& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  TweenParams& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
  TweenParams& SetEase(EaseFunction ease);
  TweenParams& SetEase(const Curve& curve);
  TweenParams& SetDelay(float seconds);
  TweenParams& SetRelative(bool relative = true);
  TweenParams& SetUpdate(bool independentUpdate);

  // Each slot holds one callback; a later one takes its place.
  TweenParams& OnStart(Action action);
  TweenParams& OnPlay(Action action);
  TweenParams& OnRewind(Action action);
  TweenParams& OnUpdate(Action action);
  TweenParams& OnStepComplete(Action action);
  TweenParams& OnComplete(Action action);
  TweenParams& OnKill(Action action);
  TweenParams& OnWaypointChange(Callback<void(int)> action);

 private:
  friend class Tween;

  std::string id_;
  Handle<Object> target_;
  bool autoKill_ = true;
  bool relative_ = false;
  bool independentUpdate_ = false;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  EaseSetting ease_;
  float delay_ = 0;

  Action onStart_;
  Action onPlay_;
  Action onRewind_;
  Action onUpdate_;
  Action onStepComplete_;
  Action onComplete_;
  Action onKill_;
  Callback<void(int)> onWaypointChange_;
};

}  // namespace kv

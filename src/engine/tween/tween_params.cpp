/*
 * Plain storage for the settings that Tween::SetAs later copies into a tween. Nothing is checked
 * or corrected here; that happens when the set is applied, so one set can be refused by one tween
 * and taken by another. The setters answer the set itself, so calls chain.
 */
#include "engine/tween/tween_params.h"

#include <memory>
#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type TweenParams::kType = Describe<TweenParams>("Tween.TweenParams");

// These values must match the initialisers in the class and those of Tween, or a cleared set would
// change a tween that it should leave at its defaults. A new field needs its line here too.
TweenParams& TweenParams::Clear() {
  id_.clear();
  target_ = nullptr;
  autoKill_ = true;
  relative_ = false;
  independentUpdate_ = false;
  loops_ = 1;
  loopType_ = LoopType::Restart;
  ease_ = {};
  delay_ = 0;
  onStart_ = onPlay_ = onRewind_ = onUpdate_ = nullptr;
  onStepComplete_ = onComplete_ = onKill_ = nullptr;
  onWaypointChange_ = nullptr;
  return *this;
}

TweenParams& TweenParams::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

TweenParams& TweenParams::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

TweenParams& TweenParams::SetTarget(Object* target) {
  target_ = target;
  return *this;
}

// Kept as given: 0 turns into one loop and -5 into endless only in Tween::SetLoops.
TweenParams& TweenParams::SetLoops(int loops, LoopType loopType) {
  loops_ = loops;
  loopType_ = loopType;
  return *this;
}

TweenParams& TweenParams::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = EaseSetting::Of(ease, overshootOrAmplitude, period);
  return *this;
}

TweenParams& TweenParams::SetEase(EaseFunction ease) {
  ease_ = EaseSetting::Of(std::move(ease));
  return *this;
}

TweenParams& TweenParams::SetEase(const Curve& curve) {
  ease_ = EaseSetting::Of(curve);
  return *this;
}

// A negative delay is stored too, and becomes 0 when a tween takes it.
TweenParams& TweenParams::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}

TweenParams& TweenParams::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

TweenParams& TweenParams::SetUpdate(bool independentUpdate) {
  independentUpdate_ = independentUpdate;
  return *this;
}

TweenParams& TweenParams::OnStart(Action action) {
  onStart_ = std::move(action);
  return *this;
}

TweenParams& TweenParams::OnPlay(Action action) {
  onPlay_ = std::move(action);
  return *this;
}

TweenParams& TweenParams::OnRewind(Action action) {
  onRewind_ = std::move(action);
  return *this;
}

TweenParams& TweenParams::OnUpdate(Action action) {
  onUpdate_ = std::move(action);
  return *this;
}

TweenParams& TweenParams::OnStepComplete(Action action) {
  onStepComplete_ = std::move(action);
  return *this;
}

TweenParams& TweenParams::OnComplete(Action action) {
  onComplete_ = std::move(action);
  return *this;
}

TweenParams& TweenParams::OnKill(Action action) {
  onKill_ = std::move(action);
  return *this;
}

// An empty callback is also copied by SetAs, and so removes the one that the tween had.
TweenParams& TweenParams::OnWaypointChange(Callback<void(int)> action) {
  onWaypointChange_ = std::move(action);
  return *this;
}

}  // namespace kv

/*
 * Turns time into movement: Step spends a frame's seconds on the delay first, MoveTo turns the
 * rest into a loop and a time within it, and SweepFrom hands the stretches crossed to the virtual
 * Sweep. Restart, Rewind, Complete and Goto go through the same MoveTo. Callbacks may re-enter the
 * tween, so those four and Kill raise revision_ before they move or end it. A move under way
 * compares the revision after its callbacks and gives up once it has changed, leaving the newer
 * call's state alone.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_params.h"
#include "engine/tween/tween_runner.h"

namespace kv {
namespace {

// A time this close to the end of a loop has reached it: frame times are floats, and sixty of
// 1/60 s fall short of a second.
constexpr double kSlack = 1e-5;

}  // namespace

const Type Tween::kType = Describe<Tween>("Tween.Tween");

// A negative duration becomes 0, and such a tween completes on its first move.
Tween::Tween(float duration) : duration_(std::max(duration, 0.0F)) {}

Tween::~Tween() { TweenRunner::Remove(*this); }

void Tween::Enlist() { TweenRunner::Add(*this); }

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  rare_->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  target_ = target;
  // A null target_ alone could mean either never set or destroyed since; this flag lets Step tell
  // the two apart.
  hasTarget_ = target != nullptr;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  // No loops at all counts as one, and anything below -1 as endless: 0 becomes 1, -5 becomes -1.
  if (loops == 0 || loops < -1) loops = loops == 0 ? 1 : -1;
  if (parent_ && loops < 0)
    throw Error(ErrorKind::InvalidOperation, "a tween in a sequence cannot loop for ever");
  loops_ = loops;
  loopType_ = loopType;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = EaseSetting::Of(ease, overshootOrAmplitude, period);
  return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
  ease_ = EaseSetting::Of(std::move(ease));
  return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
  ease_ = EaseSetting::Of(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(seconds, 0.0F);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
  independentUpdate_ = independentUpdate;
  return *this;
}

// Goes through the setters where they correct or refuse values, since the set holds them as given.
// Endless loops on a tween in a sequence therefore throw here, with the id, target and auto-kill
// already changed.
Tween& Tween::SetAs(const TweenParams& params) {
  SetAutoKill(params.autoKill_).SetId(params.id_).SetTarget(params.target_.Get());
  SetLoops(params.loops_, params.loopType_).SetDelay(params.delay_);
  SetRelative(params.relative_).SetUpdate(params.independentUpdate_);
  ease_ = params.ease_;
  rare_->onStart = params.onStart_;
  rare_->onPlay = params.onPlay_;
  rare_->onRewind = params.onRewind_;
  onUpdate_ = params.onUpdate_;
  rare_->onStepComplete = params.onStepComplete_;
  rare_->onComplete = params.onComplete_;
  rare_->onKill = params.onKill_;
  rare_->onWaypointChange = params.onWaypointChange_;
  return *this;
}

Tween& Tween::OnStart(Action action) {
  rare_->onStart = std::move(action);
  return *this;
}

Tween& Tween::OnPlay(Action action) {
  rare_->onPlay = std::move(action);
  return *this;
}

Tween& Tween::OnRewind(Action action) {
  rare_->onRewind = std::move(action);
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  onUpdate_ = std::move(action);
  return *this;
}

Tween& Tween::OnStepComplete(Action action) {
  rare_->onStepComplete = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  rare_->onComplete = std::move(action);
  return *this;
}

Tween& Tween::OnKill(Action action) {
  rare_->onKill = std::move(action);
  return *this;
}

Tween& Tween::OnWaypointChange(Callback<void(int)> action) {
  rare_->onWaypointChange = std::move(action);
  return *this;
}

void Tween::RequireTopLevel() const {
  if (parent_) {
    throw Error(ErrorKind::InvalidOperation, "a tween in a sequence is played by the sequence");
  }
}

// OnPlay is only owed here; Step fires it once the delay is over. A tween that is already playing
// owes no second one, and a complete one has to be rewound or moved back first.
void Tween::Play() {
  RequireTopLevel();
  if (playing_ || complete_) return;
  playing_ = true;
  playPending_ = true;
}

void Tween::Pause() {
  RequireTopLevel();
  playing_ = false;
}

void Tween::TogglePause() { playing_ ? Pause() : Play(); }

void Tween::Restart(bool includeDelay) {
  RequireTopLevel();
  Disturb();
  MoveTo(0, false);
  leftStart_ = false;
  complete_ = false;
  // Skipping the delay means marking it as fully served, so that Step goes straight on to moving.
  elapsedDelay_ = includeDelay ? 0 : delay_;
  playing_ = true;
  playPending_ = true;
}

void Tween::Rewind(bool includeDelay) {
  RequireTopLevel();
  Disturb();
  MoveTo(0, false);
  leftStart_ = false;
  complete_ = false;
  if (includeDelay) elapsedDelay_ = 0;
  playing_ = false;
  Fire(rare_->onRewind);
}

void Tween::Complete() {
  RequireTopLevel();
  // An endless tween has no end to move to.
  if (complete_ || loops_ < 0) return;
  Disturb();
  MoveTo(TotalDuration(), true);
}

void Tween::Goto(float to, bool andPlay) {
  RequireTopLevel();
  Disturb();
  MoveTo(to, false);
  if (andPlay) Play();
}

// killing_ stops a Kill made inside OnKill from firing it again. Completing may already have
// killed the tween through auto-kill, hence the second IsAlive test.
void Tween::Kill(bool complete) {
  if (!IsAlive() || killing_) return;
  RequireTopLevel();
  Disturb();
  if (complete) Complete();
  if (!IsAlive()) return;
  killing_ = true;
  Fire(rare_->onKill);
  Retire();
}

void Tween::Retire() {
  if (!IsAlive()) return;
  TweenRunner::Remove(*this);
  playing_ = false;
  Object::Retire();
  KillParts();
}

float Tween::TotalDuration() const {
  // An endless tween of zero duration is left finite, with a total of 0, so it ends at once and
  // PlaceAt never divides by zero.
  if (loops_ < 0 && duration_ > 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(std::max(loops_, 1));
}

float Tween::Duration(bool includeLoops) const {
  return includeLoops ? TotalDuration() : duration_;
}

float Tween::Elapsed(bool includeLoops) const {
  return includeLoops ? static_cast<float>(elapsed_) : PlaceAt(elapsed_).time;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  const float whole = Duration(includeLoops);
  if (whole <= 0) return complete_ ? 1 : 0;
  return std::isinf(whole) ? 0 : Elapsed(includeLoops) / whole;
}

// With a duration of 2 and 3 loops, 5 seconds lie in loop 2 at time 1. The very end, 6, stays in
// loop 2 at time 2 instead of opening a loop 3. A time within kSlack below a boundary counts as
// the next loop, and the max keeps its time there from being negative.
Tween::Place Tween::PlaceAt(double elapsed) const {
  const int lastLoop = std::max(loops_, 1) - 1;
  if (elapsed >= TotalDuration()) return {loops_ < 0 ? 0 : lastLoop, duration_};
  // Mostly it is still in the loop where it was, which spares a division.
  const double loopStart = static_cast<double>(place_.loop) * duration_;
  if (elapsed >= loopStart && elapsed + kSlack < loopStart + duration_) {
    return {place_.loop, static_cast<float>(elapsed - loopStart)};
  }
  const double loop = std::floor((elapsed + kSlack) / duration_);
  return {static_cast<int>(loop), static_cast<float>(std::max(elapsed - loop * duration_, 0.0))};
}

// With a duration of 2, time 0.5 of a yoyo's loop 1 is 1.5 here. Loops count from 0, so the odd
// ones run backwards.
float Tween::LocalTime(int loop, float time) const {
  return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - time : time;
}

void Tween::BeginMoving() {
  // The flag is set before OnFirstMove runs, so a getter that moves the tween cannot have start
  // values taken twice.
  if (std::exchange(moved_, true)) return;
  OnFirstMove();
}

void Tween::Step(float gameSeconds, float realSeconds) {
  if (!playing_) return;
  if (hasTarget_ && !target_) return Kill();
  float seconds = (independentUpdate_ ? realSeconds : gameSeconds) * timeScale;
  // A frame without time still goes on for a tween that has not started, so that one without a
  // delay takes its start values and fires OnStart.
  if (seconds <= 0 && started_) return;
  if (elapsedDelay_ < delay_) {
    elapsedDelay_ += seconds;
    if (elapsedDelay_ + kSlack < delay_) return;
    // Time beyond the delay is not lost: with a delay of 0.5, 0.49 served and a step of 0.02, the
    // tween moves by 0.01.
    seconds = std::max(elapsedDelay_ - delay_, 0.0F);
    elapsedDelay_ = delay_;
  }

  const std::uint32_t revision = revision_;
  BeginMoving();
  if (!std::exchange(started_, true)) {
    Fire(rare_->onStart);
    if (!Undisturbed(revision)) return;
  }
  if (std::exchange(playPending_, false)) {
    Fire(rare_->onPlay);
    if (!Undisturbed(revision) || !playing_) return;
  }
  MoveTo(elapsed_ + seconds, true);
}

// The new position is stored before anything is swept, so callbacks see where the tween now is and
// may move it again.
bool Tween::MoveTo(double to, bool fire) {
  const double total = TotalDuration();
  to = to > total - kSlack ? total : std::max(to, 0.0);
  const bool ends = to >= total;
  // Staying in place needs no work, unless the tween has never moved or stands at its end without
  // having completed, as one of zero duration does at first.
  if (moved_ && to == elapsed_ && (complete_ || !ends)) return true;
  BeginMoving();

  const std::uint32_t revision = revision_;
  if (fire && !std::exchange(started_, true)) {
    Fire(rare_->onStart);
    if (!Undisturbed(revision)) return false;
  }
  const Place from = PlaceAt(elapsed_);
  const Place place = PlaceAt(to);
  const int loopsBefore = completedLoops_;
  const bool wasComplete = complete_;
  const bool forward = to >= elapsed_;
  elapsed_ = to;
  place_ = place;
  completedLoops_ = ends ? std::max(loops_, 1) : place.loop;
  complete_ = ends;
  if (ends) playing_ = false;
  if (!SweepFrom(from, place, fire && forward) || !Undisturbed(revision)) return false;
  // Set only after the sweep, which needs the old value to know whether it enters at the very
  // start.
  if (forward && to > 0) leftStart_ = true;
  if (!fire) return true;

  Fire(onUpdate_);
  if (!Undisturbed(revision)) return false;
  // One step can end several loops: from 0.5 to 2.5 with a duration of 1, this fires twice.
  for (int loop = loopsBefore; forward && loop < completedLoops_; ++loop) {
    Fire(rare_->onStepComplete);
    if (!Undisturbed(revision)) return false;
  }
  if (!complete_ || wasComplete) return true;
  Fire(rare_->onComplete);
  if (!Undisturbed(revision)) return false;
  // A nested tween would make Kill throw; its sequence ends it instead.
  if (autoKill_ && !parent_) Kill();
  return IsAlive();
}

// With a duration of 1, going from 0.75 in loop 0 to 0.25 in loop 2 gives the stretches 0.75 to 1,
// 0 to 1 and 0 to 0.25. Backwards, each later stretch begins at the duration and runs down. Unless
// SweepsEveryLoop says otherwise, only the last one is swept.
bool Tween::SweepFrom(Place from, Place to, bool fire) {
  const std::uint32_t revision = revision_;
  const bool forward = to.loop > from.loop || (to.loop == from.loop && to.time >= from.time);
  const int step = forward ? 1 : -1;
  for (int loop = from.loop;; loop += step) {
    const bool first = loop == from.loop;
    const bool last = loop == to.loop;
    const float begin = first ? from.time : (forward ? 0 : duration_);
    const float end = last ? to.time : (forward ? duration_ : 0);
    // A loop entered from its neighbour is always entered at an edge; the first stretch only when
    // it sets off from 0 and has not done so before.
    const bool fromEdge = !first || (forward && begin == 0 && !leftStart_);
    if (last || SweepsEveryLoop()) {
      if (!Sweep(LocalTime(loop, begin), LocalTime(loop, end), loop, fromEdge, fire)) return false;
      if (!Undisturbed(revision)) return false;
    }
    if (last) return true;
  }
}

}  // namespace kv

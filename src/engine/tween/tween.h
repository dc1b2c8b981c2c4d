// What every tween shares: its timing, its loops, its callbacks and the ways to play it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/scene/callback_nesting.h"
#include "engine/tween/ease.h"

namespace kv {

class Sequence;
class TweenParams;

enum class LoopType {
  Restart,      // each loop starts again from the start
  Yoyo,         // every other loop runs backwards
  Incremental,  // each loop goes on from where the last one ended
};

// A tween runs in the frame's animation stage, in game time unless told otherwise, from the frame
// in which it is made. It lives until it is killed, and by default it is killed when it completes.
// A killed tween's handles test false, and its memory stays until the frame ends, so a callback may
// kill its own tween or destroy its target. A sequence places a tween by its delay and loops as
// they are when it is put in, so set it up before.
class Tween : public Object {
  KV_TYPE(Object)

 public:
  ~Tween() override;

  // Each setting answers the tween, so that they chain.
  Tween& SetAutoKill(bool autoKill = true);
  Tween& SetId(std::string id);
  // The tween is killed, without completing, once its target has been destroyed.
  Tween& SetTarget(Object* target);
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);  // -1 for ever
  Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
  Tween& SetEase(EaseFunction ease);
  Tween& SetEase(const Curve& curve);        // from 0 to 1 over a time from 0 to 1
  Tween& SetDelay(float seconds);            // before the first loop only
  Tween& SetRelative(bool relative = true);  // the end value is added to the start value
  Tween& SetUpdate(bool independentUpdate);  // real time, deaf to the time scale
  // Takes every setting and callback of the set, empty ones included.
  Tween& SetAs(const TweenParams& params);

  Tween& OnStart(Action action);         // once, the first time it runs after its delay
  Tween& OnPlay(Action action);          // then, and whenever it runs again after a pause
  Tween& OnRewind(Action action);        // at each Rewind
  Tween& OnUpdate(Action action);        // after each move
  Tween& OnStepComplete(Action action);  // at the end of each loop
  Tween& OnComplete(Action action);
  Tween& OnKill(Action action);
  Tween& OnWaypointChange(Callback<void(int)> action);  // only a path tween calls it

  // A tween in a sequence is played by the sequence, and these refuse it.
  void Play();
  void Pause();
  void TogglePause();
  void Restart(bool includeDelay = true);
  void Rewind(bool includeDelay = true);  // to the start, paused
  // To the end, with the callbacks of the end; nothing for a tween that loops for ever.
  void Complete();
  // Seconds along the loops, not counting the delay, without callbacks.
  void Goto(float to, bool andPlay = false);
  void Kill(bool complete = false);
  void DestroyImmediate() override { Kill(); }

  bool IsPlaying() const { return playing_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  // An endless tween's duration with its loops is infinite.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  float Delay() const { return delay_; }
  float ElapsedDelay() const { return elapsedDelay_; }
  int Loops() const { return loops_; }
  int CompletedLoops() const { return completedLoops_; }
  const std::string& Id() const { return rare_->id; }
  Object* Target() const { return target_.Get(); }

  float timeScale = 1;

 protected:
  explicit Tween(float duration);

  // Starts it running: it is made by the caller and owned by the engine from then on.
  template <class T>
  static T& Launch(std::unique_ptr<T> tween) {
    T& made = static_cast<T&>(ObjectTable::Adopt(std::move(tween), Lifetime::UntilDestroyed));
    made.Enlist();
    return made;
  }

  // Where the tween stands in its loop, in seconds as its ease and direction see it: from `from`
  // to `to`, both within the loop's duration. `fromEdge` tells that it enters the loop at `from`,
  // so that what lies exactly there happens too. Answers false when a callback has taken over.
  virtual bool Sweep(float from, float to, int loop, bool fromEdge, bool fire) = 0;
  // Once, before the first move: the time to take start values.
  virtual void OnFirstMove() {}
  // Whether every loop passed in one step must be swept, or only the last.
  virtual bool SweepsEveryLoop() const { return false; }
  virtual void KillParts() {}

  // Calls a callback as a guarded one, if it is set.
  template <class... Args>
  static void Fire(const Callback<void(Args...)>& callback, Args... args) {
    if (callback) RunCallback([&] { callback(args...); });
  }
  // True while the tween lives and nobody has moved it since `revision`.
  bool Undisturbed(std::uint32_t revision) const { return IsAlive() && revision_ == revision; }
  std::uint32_t Revision() const { return revision_; }

  const EaseSetting& EaseOf() const { return ease_; }
  bool IsRelative() const { return relative_; }
  bool IsIncremental() const { return loopType_ == LoopType::Incremental; }
  const Callback<void(int)>& WaypointChanged() const { return rare_->onWaypointChange; }

  float duration_;  // of one loop, in seconds

 private:
  friend class Sequence;
  friend class TweenRunner;

  struct Place {
    int loop;
    float time;  // in the loop, before ease and direction
  };

  void Enlist();
  void Step(float gameSeconds, float realSeconds);
  // Seconds along the loops. False when a callback has taken over.
  bool MoveTo(double to, bool fire);
  bool SweepFrom(Place from, Place to, bool fire);
  Place PlaceAt(double elapsed) const;
  float LocalTime(int loop, float time) const;
  float TotalDuration() const;
  void BeginMoving();
  void RequireTopLevel() const;
  void Disturb() { ++revision_; }
  // Without callbacks, as when its sequence is killed.
  void Retire();

  // What each step reads comes first, to share few cache lines.
  double elapsed_ = 0;  // along the loops, summed from float frame times
  float elapsedDelay_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  int completedLoops_ = 0;
  std::uint32_t revision_ = 0;  // rises whenever someone other than the frame moves it
  LoopType loopType_ = LoopType::Restart;
  bool playing_ = true;
  bool playPending_ = true;  // OnPlay is owed
  bool started_ = false;     // OnStart has come
  bool moved_ = false;       // start values are taken
  bool leftStart_ = false;   // it has moved off its very start since it was last there
  bool complete_ = false;
  bool killing_ = false;
  bool hasTarget_ = false;
  bool autoKill_ = true;
  bool relative_ = false;
  bool independentUpdate_ = false;
  Sequence* parent_ = nullptr;
  EaseSetting ease_;
  Place place_{0, 0};  // where elapsed_ is
  Action onUpdate_;
  Handle<Object> target_;
  std::size_t runnerPlace_ = ~std::size_t{0};
  // The rest lives apart, so that a step has fewer cache lines to read.
  struct Rare {
    std::string id;
    Action onStart;
    Action onPlay;
    Action onRewind;
    Action onStepComplete;
    Action onComplete;
    Action onKill;
    Callback<void(int)> onWaypointChange;
  };
  std::unique_ptr<Rare> rare_ = std::make_unique<Rare>();
};

}  // namespace kv

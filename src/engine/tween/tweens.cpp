/*
 * Makes single tweens and acts on many at once through TweenRunner, which is the one place where
 * running tweens are looked up. The bulk calls differ only in which tweens they choose and what
 * they do to each. All of them pass through ForChosen, which first notes the matches and then
 * acts, returning how many it reached.
 */
#include "engine/tween/tweens.h"

#include <utility>

#include "engine/tween/tween_runner.h"

namespace kv {
namespace {

// What a callback does to the others while they are being killed or paused is its own business.
template <class Choose, class Act>
int ForChosen(Choose choose, Act act) {
  // Handles are gathered before anything is done, because acting may run callbacks that end or
  // start tweens while the runner is still being walked.
  std::vector<Handle<Tween>> chosen;
  TweenRunner::ForEach([&](Tween& tween) {
    if (choose(tween)) chosen.emplace_back(tween);
  });
  int count = 0;
  for (const Handle<Tween>& tween : chosen) {
    // An earlier act may have destroyed this tween; its handle then tests false, and it is neither
    // touched nor counted.
    if (tween) {
      act(*tween);
      ++count;
    }
  }
  return count;
}

}  // namespace

ValueTweener<float>& Tweens::Float(float from, float to, float duration,
                                   Callback<void(float)> onValue) {
  auto& tween = ValueTweener<float>::Make(from, to, std::move(onValue), duration);
  tween.SetEase(Ease::Linear);
  return tween;
}

Tween& Tweens::DelayedCall(float delay, Action callback, bool ignoreTimeScale) {
  // With no function to receive the number, only the duration and the completion matter.
  return Float(0, 1, delay, {}).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

PathTweener& Tweens::Path(PathTweener::Getter getter, PathTweener::Setter setter,
                          std::vector<Vector3> waypoints, float duration, PathType pathType) {
  return PathTweener::Make(std::move(getter), std::move(setter), std::move(waypoints), duration,
                           pathType);
}

float Tweens::EasedValue(float from, float to, float share, Ease ease) {
  // The share stands as time over a duration of 1: from 10 to 20, an eased result of 0.25 gives
  // 12.5.
  return from + (to - from) * Evaluate(ease, share, 1);
}

int Tweens::Kill(std::string_view id, bool complete) {
  return ForChosen([&](const Tween& tween) { return tween.Id() == id; },
                   [&](Tween& tween) { tween.Kill(complete); });
}

int Tweens::Kill(const Object& target, bool complete) {
  return ForChosen([&](const Tween& tween) { return tween.Target() == &target; },
                   [&](Tween& tween) { tween.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
  return ForChosen([](const Tween&) { return true; }, [&](Tween& tween) { tween.Kill(complete); });
}

int Tweens::PauseAll() {
  return ForChosen([](const Tween& tween) { return tween.IsPlaying(); },
                   [](Tween& tween) { tween.Pause(); });
}

int Tweens::PlayAll() {
  // Completed tweens are not playing either, so they must be left out by name.
  return ForChosen([](const Tween& tween) { return !tween.IsPlaying() && !tween.IsComplete(); },
                   [](Tween& tween) { tween.Play(); });
}

int Tweens::TotalActiveTweens() { return static_cast<int>(TweenRunner::Count()); }

int Tweens::TotalPlayingTweens() {
  int count = 0;
  TweenRunner::ForEach([&](const Tween& tween) { count += tween.IsPlaying() ? 1 : 0; });
  return count;
}

}  // namespace kv

// Where tweens are made, and found again by their id or target.
#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/path_tweener.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweener.h"

namespace kv {

class Tweens {
 public:
  // From what the getter says at the start to the end value, calling the setter at each step.
  template <Tweenable T>
  static ValueTweener<T>& To(Callback<T()> getter, Callback<void(T)> setter, T endValue,
                             float duration) {
    return ValueTweener<T>::Make(std::move(getter), std::move(setter), endValue, duration);
  }
  // A number that is only handed to a function, linear unless eased otherwise.
  static ValueTweener<float>& Float(float from, float to, float duration,
                                    Callback<void(float)> onValue);
  // Calls back after the delay: in real time unless the time scale should count.
  static Tween& DelayedCall(float delay, Action callback, bool ignoreTimeScale = true);
  static PathTweener& Path(PathTweener::Getter getter, PathTweener::Setter setter,
                           std::vector<Vector3> waypoints, float duration,
                           PathType pathType = PathType::Linear);
  static Sequence& NewSequence() { return Sequence::Make(); }

  static float EasedValue(float from, float to, float share, Ease ease);

  // Each answers how many tweens it has affected. Tweens in sequences count only through theirs.
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(const Object& target, bool complete = false);
  static int KillAll(bool complete = false);
  static int PauseAll();
  static int PlayAll();
  static int TotalActiveTweens();
  static int TotalPlayingTweens();
};

}  // namespace kv

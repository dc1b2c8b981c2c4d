// How a tween's progress through its time becomes progress towards its end value.
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/curve.h"

namespace kv {

// The usual easing curves. "In" starts slowly, "Out" ends slowly, "InOut" does both.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Custom,  // given by a function or a curve
};

// (time, duration, overshoot or amplitude, period) to the eased share, 0 at the start and 1 at the
// end, which it may pass on the way.
using EaseFunction = Callback<float(float, float, float, float)>;

// How far past its end a Back ease swings, and how strongly an Elastic one does.
inline constexpr float kDefaultOvershoot = 1.70158F;

// The share of the way at `time` seconds into `duration`. A period of 0 lets an Elastic ease pick
// its own. Custom gives the time's plain share.
float Evaluate(Ease ease, float time, float duration,
               float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

// An ease with its parameters, or a function or a curve in its place.
struct EaseSetting {
  static EaseSetting Of(Ease ease, float overshootOrAmplitude, float period);
  static EaseSetting Of(EaseFunction function);
  static EaseSetting Of(const Curve& curve);

  Ease ease = Ease::OutQuad;
  float overshootOrAmplitude = kDefaultOvershoot;
  float period = 0;
  EaseFunction function;         // for Custom, when set
  std::shared_ptr<Curve> curve;  // for Custom, when set: from 0 to 1 in time

  float Evaluate(float time, float duration) const;
};

}  // namespace kv

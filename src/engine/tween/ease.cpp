/*
 * Turns elapsed time into an eased share, by a formula chosen by the Ease, or by a function or
 * curve held in an EaseSetting. The free Evaluate settles both ends first, so its formulas only
 * see times between them. Many of the symmetric curves come from InOut, which runs an "In" formula
 * forwards and then mirrored. EaseSetting::Evaluate uses the free function for the built-in eases,
 * and also for the plain share at which it reads a curve.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kv {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
// Enlarges the overshoot of InOutBack, whose halves each cover only half of the way.
constexpr float kBackInOutScale = 1.525F;

float OutBounce(float t) {
  // Four parabolas of one steepness, 2.75 squared, so that the first reaches 1 at t = 1 / 2.75.
  // Each later one is centred on its lowest point and meets its neighbours at 1: the second sinks
  // to 0.75 at t = 1.5 / 2.75.
  constexpr float kSpan = 2.75F;
  constexpr float kSteep = 7.5625F;
  if (t < 1 / kSpan) return kSteep * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5F / kSpan;
    return kSteep * t * t + 0.75F;
  }
  if (t < 2.5F / kSpan) {
    t -= 2.25F / kSpan;
    return kSteep * t * t + 0.9375F;
  }
  t -= 2.625F / kSpan;
  return kSteep * t * t + 0.984375F;
}

float InBounce(float t) { return 1 - OutBounce(1 - t); }

// The phase shift of an elastic swing whose amplitude is at least 1.
float ElasticShift(float& amplitude, float period) {
  // The arcsine below has no value for an amplitude under 1. Raising it through the reference
  // makes the caller swing with the same amplitude that the shift was made for.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  // Makes the sine -1 / amplitude where the swing is strongest, so that OutElastic starts at -1 +
  // 1 = 0. Amplitude 2 and period 1.2 give a shift of 0.1.
  return period / kTwoPi * std::asin(1 / amplitude);
}

float Elastic(Ease ease, float time, float duration, float amplitude, float period) {
  const float t = time / duration;
  if (ease == Ease::InOutElastic) {
    if (period == 0) period = duration * 0.45F;
    const float s = ElasticShift(amplitude, period);
    // Runs from -1 to 1. Both branches below come to 0.5 at u = 0, so the halves join.
    const float u = 2 * t - 1;
    const float swing = amplitude * std::sin((u * duration - s) * kTwoPi / period);
    return u < 0 ? -0.5F * std::exp2(10 * u) * swing : 0.5F * std::exp2(-10 * u) * swing + 1;
  }
  // Periods are in seconds, like the duration: a tween of 2 seconds swings every 0.6.
  if (period == 0) period = duration * 0.3F;
  const float s = ElasticShift(amplitude, period);
  if (ease == Ease::InElastic) {
    const float u = t - 1;
    return -(amplitude * std::exp2(10 * u) * std::sin((u * duration - s) * kTwoPi / period));
  }
  return amplitude * std::exp2(-10 * t) * std::sin((t * duration - s) * kTwoPi / period) + 1;
}

float InOut(float t, float (*in)(float)) {
  // With a square as `in`, t = 0.25 gives 0.25 / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int power) { return std::pow(t, static_cast<float>(power)); }

}  // namespace

float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
  // Every ease ends where it should, whatever an elastic swing leaves over.
  if (duration <= 0 || time >= duration) return 1;
  // Tested after the duration, so that a tween of no length is at its end even at time 0.
  if (time <= 0) return 0;
  const float t = time / duration;
  const float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
    case Ease::Custom: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InQuad: return Power(t, 2);
    case Ease::OutQuad: return 1 - Power(1 - t, 2);
    case Ease::InOutQuad: return InOut(t, [](float u) { return Power(u, 2); });
    case Ease::InCubic: return Power(t, 3);
    case Ease::OutCubic: return 1 - Power(1 - t, 3);
    case Ease::InOutCubic: return InOut(t, [](float u) { return Power(u, 3); });
    case Ease::InQuart: return Power(t, 4);
    case Ease::OutQuart: return 1 - Power(1 - t, 4);
    case Ease::InOutQuart: return InOut(t, [](float u) { return Power(u, 4); });
    case Ease::InQuint: return Power(t, 5);
    case Ease::OutQuint: return 1 - Power(1 - t, 5);
    case Ease::InOutQuint: return InOut(t, [](float u) { return Power(u, 5); });
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo: return InOut(t, [](float u) { return std::exp2(10 * (u - 1)); });
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - Power(t - 1, 2));
    case Ease::InOutCirc: return InOut(t, [](float u) { return 1 - std::sqrt(1 - u * u); });
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, time, duration, s, period);
    // Dips below 0 before it rises: with the default overshoot, t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: return 1 + Power(t - 1, 2) * ((s + 1) * (t - 1) + s);
    case Ease::InOutBack: {
      // Written out here because InOut takes a plain function pointer, which cannot carry k.
      const float k = s * kBackInOutScale;
      const float u = 2 * t;
      if (u < 1) return u * u * ((k + 1) * u - k) / 2;
      return (Power(u - 2, 2) * ((k + 1) * (u - 2) + k) + 2) / 2;
    }
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, InBounce);
  }
  return t;
}

EaseSetting EaseSetting::Of(Ease ease, float overshootOrAmplitude, float period) {
  EaseSetting setting;
  setting.ease = ease;
  setting.overshootOrAmplitude = overshootOrAmplitude;
  setting.period = period;
  return setting;
}

EaseSetting EaseSetting::Of(EaseFunction function) {
  EaseSetting setting;
  setting.ease = Ease::Custom;
  setting.function = std::move(function);
  return setting;
}

EaseSetting EaseSetting::Of(const Curve& curve) {
  EaseSetting setting;
  setting.ease = Ease::Custom;
  // The setting holds a Curve of its own, and copies of the setting share it.
  setting.curve = std::make_shared<Curve>(curve);
  return setting;
}

float EaseSetting::Evaluate(float time, float duration) const {
  if (ease != Ease::Custom) return kv::Evaluate(ease, time, duration, overshootOrAmplitude, period);
  // A function takes precedence over a curve, and gets the time as it came, not held between 0 and
  // the duration.
  if (function) return function(time, duration, overshootOrAmplitude, period);
  const float share = kv::Evaluate(Ease::Linear, time, duration);
  return curve ? curve->Evaluate(share) : share;
}

}  // namespace kv

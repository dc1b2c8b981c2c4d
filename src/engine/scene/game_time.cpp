/*
 * Keeps three clocks: real time, game time, and fixed time, which follows game time in equal
 * steps. BeginFrame advances the first two, then the frame loop calls BeginFixedStep until fixed
 * time has caught up. Between BeginFixedStep and EndFixedStep, Time::Now and Time::DeltaTime
 * answer from the fixed clock.
 */
#include "engine/scene/game_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/scene/frame_clock.h"

namespace kv {
namespace {

constexpr double kLongestFrame = 1.0 / 3;
constexpr float kMaxTimeScale = 100;
constexpr float kShortestFixedStep = 0.0001F;
constexpr float kLongestFixedStep = 10;

// For the rounding of a wait and a time scale to floats, and for that of the summed frames.
constexpr double kRelativeSlack = 2.0 * std::numeric_limits<float>::epsilon();
constexpr double kAbsoluteSlack = 1e-6;

struct Reading {
  double now = 0;
  float delta = 0;

  void Advance(double seconds) {
    now += seconds;
    delta = static_cast<float>(seconds);
  }
};

struct {
  std::int64_t frameCount = 0;
  Reading real;
  Reading game;
  Reading fixed;
  bool insideFixedStep = false;
  float fixedStep = 0.02F;
  float scale = 1;
} clocks;

const Reading& CurrentReading() { return clocks.insideFixedStep ? clocks.fixed : clocks.game; }

void RequireWithin(std::string_view what, float value, float lowest, float highest) {
  // Asks whether the value is inside rather than outside, so that NaN fails and throws.
  if (value >= lowest && value <= highest) return;
  throw Error(ErrorKind::OutOfRange, "the {} must be from {} to {}, not {}", what, lowest, highest,
              value);
}

}  // namespace

std::int64_t Time::FrameCount() { return clocks.frameCount; }
double Time::Now() { return CurrentReading().now; }
float Time::DeltaTime() { return CurrentReading().delta; }
double Time::RealNow() { return clocks.real.now; }
float Time::RealDeltaTime() { return clocks.real.delta; }
double Time::FixedNow() { return clocks.fixed.now; }
float Time::FixedDeltaTime() { return clocks.fixedStep; }
float Time::TimeScale() { return clocks.scale; }

void Time::SetFixedDeltaTime(float seconds) {
  RequireWithin("fixed step", seconds, kShortestFixedStep, kLongestFixedStep);
  clocks.fixedStep = seconds;
}

void Time::SetTimeScale(float scale) {
  RequireWithin("time scale", scale, 0, kMaxTimeScale);
  clocks.scale = scale;
}

void FrameClock::BeginFrame(double realSeconds) {
  // An unusable duration still counts as a frame, but one in which no time passes.
  if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
  ++clocks.frameCount;
  clocks.real.Advance(realSeconds);
  // The cap comes before the scale: a stall of 2 seconds at scale 0.5 adds 2 to real time but only
  // a sixth of a second to game time.
  clocks.game.Advance(std::min(realSeconds, kLongestFrame) * clocks.scale);
}

// With game time at 0.05 and steps of 0.02, fixed time goes to 0.02 and 0.04 and then stops, as
// 0.06 is too far. The remaining 0.01 is not lost, since both clocks carry on from there in the
// next frame.
bool FrameClock::BeginFixedStep() {
  // With less slack than a wait has, so that a wait of no time begun in the step is already over.
  if (clocks.fixed.now + clocks.fixedStep > clocks.game.now + kAbsoluteSlack / 2) return false;
  clocks.fixed.Advance(clocks.fixedStep);
  clocks.insideFixedStep = true;
  return true;
}

void FrameClock::EndFixedStep() { clocks.insideFixedStep = false; }

double DueTime(double now, float seconds) {
  // A wait of 0.5 from 10 is over at about 10.499999. A wait of 0 is over slightly before now.
  return now + (seconds > 0 ? seconds * (1 - kRelativeSlack) : 0) - kAbsoluteSlack;
}

}  // namespace kv

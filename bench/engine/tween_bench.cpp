// Many scripted tweens at once: a frame should cost in proportion to how many run, and allocate
// nothing.
#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/base/error.h"
#include "engine/tween/tweens.h"

namespace kv::bench {
namespace {

constexpr int kFew = 1'000;
constexpr int kMany = 10'000;
constexpr int kSteadyFrames = 60;

// Given a count and an id, starts that many endless tweens, each with a function of its own.
constexpr std::string_view kStart = R"(
  local count, id = ...
  values = values or {}
  for i = 1, count do
    local slot = #values + 1
    Tween.Tweens.Float(0, i, 2, function(v) values[slot] = v end)
      :SetLoops(-1, Tween.LoopType.Yoyo):SetEase(Tween.Ease.InOutSine):SetId(id)
  end)";

void StepSteadyFrames() {
  for (int i = 0; i < kSteadyFrames; ++i) Game::Step();
}

const Figure kFigure("tween/running", [](Report& report) {
  const Game game;
  const ScriptFunction start = game.Compile(kStart);
  start(kFew, "few");
  // Each side makes the others that it needs, or kills those that it does not want.
  const auto frames = [&](int count) {
    return [&, count](benchmark::State& state) {
      const int others = Tweens::TotalActiveTweens() - kFew;
      if (count > kFew && others == 0) start(count - kFew, "others");
      if (count == kFew && others > 0) Tweens::Kill("others");
      for (int i = 0; i < 3; ++i) Game::Step();
      for (auto _ : state) Game::Step();
    };
  };
  report.Compare({"frame of 10,000 tweens to 1,000", frames(kMany), frames(kFew)}, 12);

  if (Tweens::TotalActiveTweens() < kMany) start(kMany - kFew, "others");
  StepSteadyFrames();
  report.AtMost("C++ allocations in 60 frames", CountAllocations(StepSteadyFrames), 0);
  if (Tweens::TotalPlayingTweens() != kMany) {
    throw Error(ErrorKind::InvalidOperation, "not all the tweens are running");
  }
});

}  // namespace
}  // namespace kv::bench

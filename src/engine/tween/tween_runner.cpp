#include "engine/tween/tween_runner.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

constexpr std::size_t kNowhere = ~std::size_t{0};

}  // namespace

void TweenRunner::Add(Tween& tween) {
  List& list = TheList();
  tween.runnerPlace_ = list.tweens.size();
  list.tweens.push_back(&tween);
}

void TweenRunner::Remove(Tween& tween) {
  if (tween.runnerPlace_ == kNowhere) return;
  List& list = TheList();
  list.tweens[std::exchange(tween.runnerPlace_, kNowhere)] = nullptr;
  ++list.holes;
  if (list.visits == 0) Tidy(list);
}

// Closing the holes costs a walk, so it waits until they are as many as the tweens.
void TweenRunner::Tidy(List& list) {
  if (list.holes == 0 || 2 * list.holes < list.tweens.size()) return;
  std::size_t kept = 0;
  for (Tween* tween : list.tweens) {
    if (!tween) continue;
    tween->runnerPlace_ = kept;
    list.tweens[kept++] = tween;
  }
  list.tweens.resize(kept);
  list.holes = 0;
}

void TweenRunner::StepAll() {
  const float game = Time::DeltaTime();
  const float real = Time::RealDeltaTime();
  ForEach([&](Tween& tween) { tween.Step(game, real); });
}

// What is left goes without callbacks: the scripts that they would call are gone.
void TweenRunner::RetireAll() {
  ForEach([](Tween& tween) { tween.Retire(); });
}

TweenRunner::List& TweenRunner::TheList() {
  static List& list = *new List;
  return list;
}

const Action& TweenRunner::animationStage = FrameLoop::At(Stage::Animation) += StepAll;
const Action& TweenRunner::shutdownStage = FrameLoop::At(Stage::Shutdown) += RetireAll;

}  // namespace kv

/*
 * Takes single tweens through delay, start, loops, pause, completion and kill, and checks eases,
 * time scales and targets. Noted makes a linear tween of the fixture's value whose callbacks write
 * words into a journal. A test steps some frames and compares the value and the words, and reading
 * the journal empties it for the next check. Sixty steps make a second, so 30 bring a tween of one
 * second to its middle.
 */
#include "engine/tween/tween.h"

#include <string>

#include "engine/base/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_params.h"
#include "engine/tween/tweens.h"
#include "support/engine.h"

namespace kv {
namespace {

class Tweening : public Engine {
 protected:
  // A tween of `value` from 0 to 1 that notes its callbacks.
  ValueTweener<float>& Noted(float seconds = 1) {
    auto& tween =
        Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1, seconds);
    // With a linear ease the value equals the share of the time that has passed, so the tests can
    // state it directly.
    tween.SetEase(Ease::Linear);
    NoteCallbacks(tween);
    return tween;
  }

  void NoteCallbacks(Tween& tween) {
    tween.OnStart(Noting("start"))
        .OnPlay(Noting("play"))
        .OnRewind(Noting("rewind"))
        .OnStepComplete(Noting("step"))
        .OnComplete(Noting("complete"))
        .OnKill(Noting("kill"));
  }

  Action Noting(std::string word) {
    return [this, word] { journal += (journal.empty() ? "" : " ") + word; };
  }

  std::string Journal() { return std::exchange(journal, ""); }

  float value = 0;
  std::string journal;
};

TEST_F(Tweening, RunsFromItsFirstFrameToItsEndAndThenGoes) {
  // A handle can be asked whether the tween still exists, which a plain reference could not tell
  // after the kill.
  const Handle<Tween> tween = Noted();
  Step(30);
  EXPECT_NEAR(value, 0.5F, 1e-4F);
  EXPECT_EQ(Journal(), "start play");
  EXPECT_TRUE(tween->IsPlaying());
  Step(30);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Journal(), "step complete kill");
  EXPECT_FALSE(tween);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(Tweening, LoopsRestartSwingOrGoOn) {
  // The values are those after 0.5, 1.25 and 3 seconds. A quarter into the second loop, Restart is
  // at 0.25, Yoyo has come back to 0.75 and Incremental has gone on to 1.25.
  const std::pair<LoopType, std::vector<float>> cases[] = {
      {LoopType::Restart, {0.5F, 0.25F, 1}},
      {LoopType::Yoyo, {0.5F, 0.75F, 1}},
      {LoopType::Incremental, {0.5F, 1.25F, 3}},
  };
  for (const auto& [loopType, expected] : cases) {
    value = 0;
    Noted().SetLoops(3, loopType);
    std::vector<float> seen;
    for (int frames : {30, 45, 105}) {
      Step(frames);
      seen.push_back(value);
    }
    EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(1e-3F), expected));
    EXPECT_EQ(Journal(), "start play step step step complete kill");
  }
}

TEST_F(Tweening, TakesItsStartAfterItsDelayAndMayCountFromThere) {
  value = 5;
  Noted().SetDelay(0.45F).SetRelative();
  Step(26);
  // After 26 frames, or 0.43 seconds, the delay still runs. The start value is read only when it
  // ends, so the tween begins at 10 and not at 5.
  value = 10;
  EXPECT_EQ(Journal(), "");
  Step(34);
  // 60 frames less the delay leave 0.55 seconds, counted from 10 because the tween is relative.
  EXPECT_NEAR(value, 10.55F, 1e-3F);
  EXPECT_EQ(Journal(), "start play");
}

TEST_F(Tweening, PausesRewindsRestartsAndCompletes) {
  Tween& tween = Noted().SetAutoKill(false);
  Step(15);
  tween.Pause();
  Step(15);
  EXPECT_NEAR(value, 0.25F, 1e-4F);
  tween.Play();
  Step();
  EXPECT_EQ(Journal(), "start play play");

  // Rewinding also stops the tween, so the ten steps after it change nothing, and Goto moves the
  // value without setting it going.
  tween.Rewind();
  EXPECT_EQ(value, 0);
  Step(10);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Goto(0.75F);
  EXPECT_EQ(value, 0.75F);
  tween.Complete();
  EXPECT_EQ(value, 1);
  // No kill is noted, since the tween was told to stay after completing.
  EXPECT_EQ(Journal(), "rewind step complete");
  EXPECT_TRUE(tween.IsComplete());

  tween.Restart();
  Step(6);
  EXPECT_NEAR(value, 0.1F, 1e-4F);
  // With true the tween completes before it goes, so the step and complete callbacks come ahead of
  // the kill.
  tween.Kill(true);
  EXPECT_EQ(Journal(), "play step complete kill");
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweening, DiesWithItsTargetWithoutCompleting) {
  SceneObject& target = SceneObject::Create("target");
  SceneObject& other = SceneObject::Create("other");
  const Handle<Tween> tween = Noted().SetTarget(&target);
  Tweens::Float(0, 1, 1, {}).SetTarget(&other);
  Step();
  // Only the tween with this target is counted and removed; the noted one goes on.
  EXPECT_EQ(Tweens::Kill(other), 1);
  target.DestroyImmediate();
  Step();
  EXPECT_FALSE(tween);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
  // Losing its target ends the tween with a kill alone, without step or complete.
  EXPECT_EQ(Journal(), "start play kill");
}

TEST_F(Tweening, CallbacksMayKillTweensAndDestroyTargetsFromAnySlot) {
  using Slot = Tween& (Tween::*)(Action);
  const std::pair<std::string, Slot> slots[] = {
      {"start", &Tween::OnStart},       {"play", &Tween::OnPlay},
      {"update", &Tween::OnUpdate},     {"step", &Tween::OnStepComplete},
      {"complete", &Tween::OnComplete}, {"kill", &Tween::OnKill},
  };
  for (const auto& [name, slot] : slots) {
    const Handle<SceneObject> target = SceneObject::Create("target");
    // A tenth of a second is 6 frames, so the 10 steps below reach the slots at the end as well.
    Tween& first = Tweens::Float(0, 1, 0.1F, {}).SetTarget(target.Get());
    const Handle<Tween> tweens[] = {first, Tweens::Float(0, 1, 0.1F, {})};
    (first.*slot)([&, name = name] {
      for (const Handle<Tween>& tween : tweens) {
        if (tween) tween->Kill();
      }
      if (target) target->DestroyImmediate();
      // Starting a tween here adds to the set of tweens while that set is being worked through.
      Tweens::Float(0, 1, 1, {});
      journal += name;
    });
    Step(10);
    // The name must stand there once: the kills made inside the callback must not call it again.
    EXPECT_EQ(Journal(), name);
    EXPECT_FALSE(tweens[0] || tweens[1] || target) << name;
    // The one left is the tween that the callback started, which lasts a second and has not ended
    // yet.
    EXPECT_EQ(Tweens::KillAll(), 1) << name;
  }
}

TEST_F(Tweening, TakesASetOfParameters) {
  TweenParams params;
  params.SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad).SetDelay(0.5F).SetId("panel");
  params.OnComplete(Noting("complete")).OnKill(Noting("kill"));
  Tween& tween = Noted().SetAs(params);
  // Two loops of one second; the delay is not counted.
  EXPECT_EQ(tween.Duration(), 2);
  Step(30 + 30);
  // Half a second of delay and half of running, which InQuad turns into 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(value, 0.25F, 1e-3F);
  EXPECT_EQ(Tweens::Kill("other"), 0);
  EXPECT_EQ(Tweens::Kill("panel", true), 1);
  // Completing jumps to the end of the second loop, where Yoyo is back at the start.
  EXPECT_EQ(value, 0);
  // The set has no start, play or step callback, and the tween's own are gone all the same.
  EXPECT_EQ(Journal(), "complete kill") << "the set's callbacks replace the tween's";
}

TEST_F(Tweening, RunsInRealTimeWhenTold) {
  Time::SetTimeScale(0.5F);
  auto& game = Tweens::Float(0, 1, 1, [](float) {});
  auto& real = Tweens::Float(0, 1, 1, [](float) {}).SetUpdate(true);
  real.timeScale = 2;
  Step(15);
  // 15 frames are 0.25 seconds, halved by the game's time scale. The other tween ignores that
  // scale and doubles the time by its own.
  EXPECT_NEAR(game.Elapsed(), 0.125F, 1e-4F);
  EXPECT_NEAR(real.Elapsed(), 0.5F, 1e-4F);
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 2);
  EXPECT_EQ(Tweens::PauseAll(), 2);
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
  EXPECT_EQ(Tweens::PlayAll(), 2);
}

TEST_F(Tweening, WithoutDurationItEndsInItsFirstFrame) {
  // Endless loops of no length would never use up any time, so the tween has to complete after a
  // single pass.
  const Handle<Tween> tween = Noted(0).SetLoops(-1);
  Step();
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(tween);
  EXPECT_EQ(Journal(), "start play step complete kill");
}

TEST_F(Tweening, ADelayedCallComesOnceAfterItsTime) {
  Tweens::DelayedCall(0.5F, Noting("called"));
  // The game's time stands still, yet the call comes: its delay runs in real time. It falls
  // between frame 29, at 0.48 seconds, and frame 31, at 0.52.
  Time::SetTimeScale(0);
  Step(29);
  EXPECT_EQ(Journal(), "");
  Step(2);
  EXPECT_EQ(Journal(), "called");
  Step(60);
  EXPECT_EQ(Journal(), "");
}

TEST_F(Tweening, EasesBeginAtNothingAndEndAtTheWhole) {
  // Runs over the values from 0 up to and including Custom, so an ease declared after Custom would
  // not be tried.
  for (int i = 0; i <= static_cast<int>(Ease::Custom); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0, 2), 0) << i;
    EXPECT_EQ(Evaluate(ease, 2, 2), 1) << i;
  }
  // InQuad gives 0.5 squared and InCubic 0.5 cubed. InBack first goes below its start, hence the
  // negative value.
  const std::pair<Ease, float> halfway[] = {
      {Ease::Linear, 0.5F},     {Ease::InQuad, 0.25F},      {Ease::OutQuad, 0.75F},
      {Ease::InCubic, 0.125F},  {Ease::OutBounce, 0.7656F}, {Ease::InOutSine, 0.5F},
      {Ease::InBack, -0.0877F}, {Ease::OutExpo, 0.96875F},
  };
  for (const auto& [ease, expected] : halfway) {
    EXPECT_NEAR(Evaluate(ease, 1, 2), expected, 1e-4F) << static_cast<int>(ease);
  }
  EXPECT_NEAR(Tweens::EasedValue(10, 20, 0.5F, Ease::InQuad), 12.5F, 1e-4F);

  float seen = 0;
  Tweens::Float(0, 8, 1, [&](float v) {
    seen = v;
  }).SetEase([](float time, float duration, float, float) { return time / duration / 2; });
  Step(60);
  // The function ends at one half, and its result is used as it is: 8 / 2 = 4, not the end value
  // 8.
  EXPECT_NEAR(seen, 4, 1e-3F);
}

TEST_F(Tweening, NestedTweensRefuseOrders) {
  auto& sequence = Tweens::NewSequence();
  Tween& nested = Tweens::Float(0, 1, 1, {});
  sequence.Append(nested);
  // A nested tween is run by its sequence, so it takes no orders of its own and cannot be put in a
  // second time.
  EXPECT_THROW(nested.Pause(), Error);
  EXPECT_THROW(nested.Kill(), Error);
  EXPECT_THROW(sequence.Append(nested), Error);
  // An endless tween would leave no place for what follows it.
  EXPECT_THROW(sequence.Append(Tweens::Float(0, 1, 1, {}).SetLoops(-1)), Error);
  Step();
  // Once the sequence has run a frame, its timeline is closed to new parts.
  EXPECT_THROW(sequence.Append(Tweens::Float(0, 1, 1, {})), Error);
}

}  // namespace
}  // namespace kv

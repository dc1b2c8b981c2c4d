/*
 * Runs frames and compares the journal that witnesses write with the exact order expected of
 * ticks, stages, routines and destruction. Callbacks in Witness::on change the scene in the middle
 * of a frame, which shows whether a change takes effect at once or later. TakeJournal and
 * TakeErrors also empty what they give, so each comparison covers only what came since the last
 * one. The last tests cover pausing, calls from within a callback and shutting down.
 */
#include "engine/scene/frame_loop.h"

#include <limits>

#include "engine/base/main_thread.h"
#include "engine/base/preferences.h"
#include "engine/scene/game_time.h"
#include "witness.h"

namespace kv {
namespace {

using Frames = Engine;

Routine NoteNextFrameAndItsEnd() {
  co_await NextFrame{};
  Note("routine");
  co_await EndOfFrame{};
  Note("end");
}

TEST_F(Frames, RunInTheirFixedOrder) {
  Witness& a = NewWitness("a");
  Witness& b = NewWitness("b");
  a.notesTicks = true;
  a.StartRoutine(NoteNextFrameAndItsEnd());
  a.CallLater("call", 0, [] { Note("call"); });
  MainThread::Post([] { Note("posted"); });
  // Only marks b: it still gets its start in this frame and goes after the late ticks.
  Destroy(b);
  const std::pair<Stage, const char*> stages[] = {{Stage::Input, "input"},
                                                  {Stage::Physics, "physics"},
                                                  {Stage::Animation, "animation"},
                                                  {Stage::Layout, "layout"},
                                                  {Stage::Drawing, "drawing"}};
  // Captures a copy of the pair, as the handler is called after the loop variable is gone.
  for (const auto& stage : stages) FrameLoop::At(stage.first) += [=] { Note(stage.second); };
  Witness::on["a.frame"] = [](Witness&) { NewWitness("c").notesTicks = true; };
  // Drops the notes of creating a and b.
  TakeJournal();

  FrameLoop::Step(0.04);

  // 0.04 seconds hold two fixed steps of 0.02, each followed by Physics. The object c, made during
  // a.frame, has missed the frame ticks but gets its start before the late ones.
  EXPECT_EQ(
      TakeJournal(),
      "posted input a.start b.start a.fixed physics a.fixed physics a.frame c.create c.enable "
      "call routine animation c.start a.late c.late b.disable b.destroy layout drawing end");
}

TEST_F(Frames, TickInTheOrderOfEnablingAndAtMostOnce) {
  Witness& a = NewWitness("a");
  Witness& b = NewWitness("b");
  Witness& c = NewWitness("c");
  Witness& d = NewWitness("d");
  // Gets the starts out of the way while the witnesses do not note their ticks.
  Step();
  for (Witness* each : {&a, &b, &c, &d}) {
    each->notesTicks = true;
    each->SetTicking(Tick::LateFrame, false);
    each->SetTicking(Tick::FixedStep, false);
  }
  // Switching off d takes effect in this same frame. Enabling a again moves it to the end of the
  // order but must not give it a second tick.
  Witness::on["a.frame"] = [&](Witness&) {
    d.SetTicking(Tick::Frame, false);
    a.SetEnabled(false);
    a.SetEnabled(true);
  };
  // The error is logged and c still gets its tick.
  Witness::on["b.frame"] = [](Witness&) { throw Error(ErrorKind::Argument, "b failed"); };
  TakeJournal();
  Step();
  EXPECT_EQ(TakeJournal(), "a.frame a.disable a.enable b.frame c.frame");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("b failed")));

  Witness::on.clear();
  // d joins after a, which was enabled again in the frame before, so the order becomes b, c, a, d.
  d.SetTicking(Tick::Frame, true);
  Step();
  EXPECT_EQ(TakeJournal(), "b.frame c.frame a.frame d.frame");
}

TEST_F(Frames, ClocksFollowTheScaleAndSurviveAStall) {
  int fixedSteps = 0;
  FrameLoop::At(Stage::Physics) += [&] {
    ++fixedSteps;
    // Within a fixed step the clock shows that step's own time and length, not the frame's.
    EXPECT_EQ(Time::DeltaTime(), 0.02F);
    EXPECT_NEAR(Time::Now(), fixedSteps * 0.02, 1e-6);
  };
  Advance(1s);
  EXPECT_EQ(Time::FrameCount(), 60);
  EXPECT_EQ(fixedSteps, 50);

  Time::SetTimeScale(3);
  // A stall of 10 seconds at threefold speed moves the game by 1 second instead of 30, which is 50
  // more fixed steps. Only the real clock takes the whole 10.
  FrameLoop::Step(10);
  EXPECT_NEAR(Time::Now(), 2, 1e-9);
  EXPECT_NEAR(Time::RealNow(), 11, 1e-9);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1);
  EXPECT_FLOAT_EQ(Time::RealDeltaTime(), 10);
  EXPECT_EQ(fixedSteps, 100);

  for (const float bad : {-1.0F, 101.0F, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(Time::SetTimeScale(bad), Error);
  }
  EXPECT_THROW(Time::SetFixedDeltaTime(0), Error);
}

TEST_F(Frames, DestroyWaitsForItsDelayAndFollowsChains) {
  const Handle<SceneObject> first = NewWitness("first").GetSceneObject();
  const Handle<SceneObject> second = NewObject("second");
  Witness::on["first.destroy"] = [&](Witness&) { Destroy(*second); };
  Destroy(*first, 0.1F);
  // A later date does not put off the earlier one.
  Destroy(*first, 5);
  Step(5);
  EXPECT_TRUE(first);
  // Destroying the first destroys the second from its callback, and both must be gone by Layout of
  // the same frame.
  FrameLoop::At(Stage::Layout) += [&] { EXPECT_FALSE(first || second); };
  Step();
}

TEST_F(Frames, PauseReachesCreatedBehavioursOnActiveObjects) {
  NewWitness("disabled").SetEnabled(false);
  NewWitness("hidden").GetSceneObject().SetActive(false);
  TakeJournal();
  // Only a change is told: the first false and the second true are silent. A disabled behaviour
  // hears of it, one on an inactive object does not.
  for (const bool paused : {false, true, true, false}) FrameLoop::SetPaused(paused);
  EXPECT_EQ(TakeJournal(), "disabled.pause disabled.resume");
}

TEST_F(Frames, CannotBeRunFromACallback) {
  Witness::on["a.create"] = [](Witness&) { FrameLoop::ShutDown(); };
  NewWitness("a").notesTicks = true;
  Witness::on["a.frame"] = [](Witness&) { Step(); };
  Step();
  // One error from each callback: the shutdown tried in a.create and the step tried in a.frame.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inside a"), HasSubstr("inside a")));
}

TEST_F(Frames, ShutDownEndsOldestFirstAndSavesPreferences) {
  const auto file = folder.Path() / "preferences.json";
  Preferences::Open(file);
  NewWitness("a");
  // Surviving scene loads does not save b from the shutdown or change its turn.
  NewWitness("b").GetSceneObject().SurviveSceneLoads();
  // Made while the others are being destroyed, c comes to life in full and is then destroyed last.
  Witness::on["a.destroy"] = [](Witness&) { NewWitness("c"); };
  // Runs when all objects are gone; a preference set here must not come too late.
  FrameLoop::At(Stage::Shutdown) += [] {
    Note("shutdown");
    Preferences::SetInt("last", 1);
  };
  TakeJournal();
  FrameLoop::ShutDown();
  EXPECT_EQ(
      TakeJournal(),
      "a.disable a.destroy c.create c.enable b.disable b.destroy c.disable c.destroy shutdown");
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Frames, ObjectsThatBreedWithoutEndHangNeitherAFrameNorTheShutDown) {
  // Each start makes another object that wants its start, and each destroyed phoenix leaves
  // another to destroy. Both the frame and the shutdown therefore need an end of their own, and
  // the shutdown must still leave no object.
  Witness::on["starter.start"] = [](Witness&) { NewWitness("starter"); };
  Witness::on["phoenix.destroy"] = [](Witness&) {
    Destroy(NewWitness("phoenix").GetSceneObject());
  };
  NewWitness("starter");
  Destroy(NewWitness("phoenix"));
  Step();
  FrameLoop::ShutDown();
  EXPECT_EQ(ObjectTable::LiveCount(), 0U);
}

}  // namespace
}  // namespace kv

/*
 * Plays cutscenes built from JSON through the frame loop and checks which calls their items get,
 * in what order and with what times. A test lists items with their times, moves the playhead with
 * Play, Pause, Skip, Stop or SetRunningTime, and compares the journal with the text it expects.
 * Taking the journal also empties it, so each stage of a test is compared by itself. Callbacks put
 * into onItem run inside an item's call, which lets a test change the cutscene in the middle of a
 * move.
 */
#include "engine/cutscene/cutscene.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"
#include "noting_items.h"

namespace kv {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::Gt;
using testing::Lt;

constexpr std::string_view kDirector = R"({"type": "Cutscene.TrackGroup"})";
// The tests count in frames of this length: at the normal time scale, Step(10) moves the playhead
// by 10 / 60 = 0.1667 s.
constexpr float kFrame = 1.0F / 60;

std::string Event(std::string_view name, float time) {
  return Item(name, "Test.NotingGlobalEvent", fmt::format(R"("fireTime": {})", time));
}
std::string ActorEvent(std::string_view name, float time) {
  return Item(name, "Test.NotingActorEvent", fmt::format(R"("fireTime": {})", time));
}
std::string Action(std::string_view name, float time, float duration) {
  return Item(name, "Test.NotingAction",
              fmt::format(R"("fireTime": {}, "duration": {})", time, duration));
}

// Ann and Bob stand in the cutscene, beside its groups.
constexpr std::string_view kCast =
    R"({"name": "Cast", "children": [{"name": "Ann", "id": "ann"}, {"name": "Bob", "id": "bob"}]})";

class Cutscenes : public Engine {
 protected:
  void TearDown() override {
    // The callbacks capture locals of the test body, which are gone by now. They are dropped
    // first, so that an item called during the base teardown cannot run one.
    onItem.clear();
    Engine::TearDown();
  }

  // Searches the whole tree below the cutscene and takes the first action of that exact name. It
  // throws instead of answering null, so a misspelt name fails the test at once.
  static NotingAction& ActionNamed(const Cutscene& cutscene, std::string_view name) {
    for (auto* action : cutscene.GetSceneObject().GetComponentsInChildren<NotingAction>()) {
      if (action->Name() == name) return *action;
    }
    throw std::logic_error("no such action");
  }
};

// The items stand in two groups and out of time order in the JSON, yet the journal must come out
// by time. The fire times and pan's end lie 5 ms past the end of a frame, such as 0.155 after the
// ninth at 0.15, so float rounding cannot move a call into another frame.
TEST_F(Cutscenes, PlayThroughTheFrameLoopInTimeOrder) {
  Cutscene& cutscene = LoadCutscene(
      std::string(kCast) + ", " +
      Group("Ann's", R"({"type": "Cutscene.ActorTrackGroup", "actor": {"object": "ann"}})",
            {ActorEvent("wave", 0.155F)}) +
      ", " +
      Group("Director", kDirector,
            {ActorEvent("cue", 0.205F), Action("pan", 0.105F, 0.2F), Event("flash", 0.055F)}));
  // With a duration of 0 the length comes from the items, and is known only once the cutscene has
  // played: pan ends last, at 0.105 + 0.2 = 0.305.
  EXPECT_EQ(cutscene.Length(), 0);
  cutscene.Play();
  Step(10);
  EXPECT_EQ(cutscene.State(), CutsceneState::Playing);
  EXPECT_NEAR(cutscene.RunningTime(), 10 * kFrame, 1e-5);
  EXPECT_NEAR(cutscene.Length(), 0.305, 1e-6);
  EXPECT_EQ(TakeJournal(), "flash.fire pan.trigger wave.fire(Ann)");
  EXPECT_TRUE(ActionNamed(cutscene, "pan").IsRunning());

  Step(20);
  // The cue is an actor event in a group that has no actor, so it is called with null, which the
  // journal writes as "none".
  EXPECT_EQ(TakeJournal(), "cue.fire(none) pan.end");
  EXPECT_EQ(cutscene.State(), CutsceneState::Inactive);
  EXPECT_EQ(cutscene.RunningTime(), 0);
  const NotingAction& pan = ActionNamed(cutscene, "pan");
  EXPECT_FALSE(pan.IsRunning());
  ASSERT_EQ(pan.updates.size(), 12);  // the frames that end inside it, from 0.1167 to 0.3
  // An update tells the time into the action, not the playhead: 7 / 60 - 0.105 = 0.0117.
  EXPECT_NEAR(pan.updates.front(), 7 * kFrame - 0.105F, 1e-5);
  EXPECT_TRUE(std::is_sorted(pan.updates.begin(), pan.updates.end()));
  EXPECT_THAT(pan.updates, Each(Lt(0.2F)));
  EXPECT_THAT(pan.steps, Each(FloatNear(kFrame, 1e-6)));
}

TEST_F(Cutscenes, OneLongFrameCallsEachItemOnceAndInTimeOrder) {
  Cutscene& cutscene =
      LoadCutscene(Group("Director", kDirector,
                         {Event("late", 1.5F), Action("b", 0.5F, 0.2F), Action("instant", 0.6F, 0),
                          Event("e", 0.4F), Action("a", 0.2F, 0.3F), Action("overlong", 0.9F, 5)}));
  // A given duration wins over the items, the last of which would run until 0.9 + 5 = 5.9.
  cutscene.duration = 2;
  cutscene.Play();
  Time::SetTimeScale(10);
  FrameLoop::Step(0.1);  // one second of game time
  // At 0.5 the end of a comes before the start of b, and the action without length gets both its
  // calls at 0.6, while b still runs.
  EXPECT_EQ(TakeJournal(),
            "a.trigger e.fire a.end b.trigger instant.trigger instant.end b.end overlong.trigger");
  // The frame ends at 1.0, which is 0.1 into overlong. An action that begins and ends within one
  // frame, as a does, gets no update.
  EXPECT_THAT(ActionNamed(cutscene, "overlong").updates, ElementsAre(FloatNear(0.1F, 1e-5)));
  EXPECT_THAT(ActionNamed(cutscene, "a").updates, IsEmpty());

  FrameLoop::Step(0.1);
  EXPECT_EQ(TakeJournal(), "late.fire overlong.end");  // which the cutscene's end cuts short
  EXPECT_EQ(cutscene.State(), CutsceneState::Inactive);
  FrameLoop::Step(0.1);
  EXPECT_EQ(TakeJournal(), "");
}

TEST_F(Cutscenes, PauseHoldsThePlayheadAndPlayGoesOn) {
  Cutscene& cutscene =
      LoadCutscene(Group("Director", kDirector, {Action("pan", 0, 1), Event("cue", 0.3F)}));
  cutscene.Play();
  Step(6);
  cutscene.Pause();
  const float held = cutscene.RunningTime();
  Step(30);
  EXPECT_EQ(cutscene.State(), CutsceneState::Paused);
  EXPECT_EQ(cutscene.RunningTime(), held);
  // One update for each frame played, the first included since pan begins at 0; the thirty paused
  // frames add none.
  EXPECT_EQ(ActionNamed(cutscene, "pan").updates.size(), 6);
  EXPECT_EQ(TakeJournal(), "pan.trigger");

  cutscene.Play();
  // Six frames and twelve more reach the cue at 0.3. The action that was running is not triggered
  // again.
  Step(12);
  EXPECT_NEAR(cutscene.RunningTime(), held + 12 * kFrame, 1e-5);
  EXPECT_EQ(TakeJournal(), "cue.fire");
}

TEST_F(Cutscenes, SkipFiresTheEventsThatRemainAndEndsTheRunningActions) {
  Cutscene& cutscene = LoadCutscene(Group("Director", kDirector,
                                          {Action("pan", 0.05F, 1), Event("cue", 0.5F),
                                           Action("later", 0.6F, 0.1F), Event("last", 0.9F)}));
  cutscene.Skip();
  EXPECT_EQ(TakeJournal(), "") << "an inactive cutscene has nothing to skip";
  cutscene.Play();
  Step(6);
  cutscene.Skip();
  // The skip comes at 0.1. It fires both events ahead in time order, leaves out "later", an action
  // that had not begun, and ends the running pan after the events.
  EXPECT_EQ(TakeJournal(), "pan.trigger cue.fire last.fire pan.end");
  EXPECT_EQ(cutscene.State(), CutsceneState::Inactive);
  Step(60);
  EXPECT_EQ(TakeJournal(), "");
}

TEST_F(Cutscenes, StopEndsNothingButStopsWhatRunsAndPlayStartsAgain) {
  Cutscene& cutscene =
      LoadCutscene(Group("Director", kDirector, {Action("pan", 0.05F, 1), Event("cue", 0.5F)}));
  cutscene.Play();
  Step(6);
  cutscene.Stop();
  // A stopped action hears Stop and not End, so an item can tell being broken off from being
  // finished.
  EXPECT_EQ(TakeJournal(), "pan.trigger pan.stop");
  EXPECT_EQ(cutscene.State(), CutsceneState::Inactive);
  EXPECT_EQ(cutscene.RunningTime(), 0);
  Step(60);
  EXPECT_EQ(TakeJournal(), "");

  cutscene.Play();
  // Forty frames reach 0.667, past the cue but short of pan's end at 1.05, so pan is still running
  // when the object is destroyed.
  Step(40);
  EXPECT_EQ(TakeJournal(), "pan.trigger cue.fire");
  cutscene.GetSceneObject().DestroyImmediate();
  EXPECT_EQ(TakeJournal(), "pan.stop") << "a cutscene that goes stops what it runs";
}

TEST_F(Cutscenes, APutPlayheadSetsTheTimeGoingOnAndUndoesTheLastFirstGoingBack) {
  Cutscene& cutscene = LoadCutscene(Group(
      "Director", kDirector, {Event("a", 0.2F), Action("b", 0.3F, 0.2F), Action("c", 0.6F, 0.5F)}));
  cutscene.SetRunningTime(0.4F);
  EXPECT_EQ(cutscene.State(), CutsceneState::Paused);
  // The first number is the time into the action, 0.4 - 0.3, and the second how far the playhead
  // moved, 0.4 - 0. An inactive cutscene becomes paused by this, not playing.
  EXPECT_EQ(TakeJournal(), "a.fire b.trigger b.set(0.1,0.4)");
  cutscene.SetRunningTime(0.9F);
  EXPECT_EQ(TakeJournal(), "b.end c.trigger c.set(0.3,0.5)");
  cutscene.SetRunningTime(0.4F);
  // Going back undoes c, then reopens b, which had ended. The step is given as a size, 0.5,
  // although the move is backwards.
  EXPECT_EQ(TakeJournal(), "c.rtrigger b.rend b.set(0.1,0.5)");
  cutscene.SetRunningTime(0.1F);
  EXPECT_EQ(TakeJournal(), "b.rtrigger a.unfire");
  // The playhead is held to the length, 0.6 + 0.5 = 1.1. Actions passed over whole get their
  // trigger and end but no set.
  cutscene.SetRunningTime(7);
  EXPECT_EQ(TakeJournal(), "a.fire b.trigger b.end c.trigger c.end");
  EXPECT_EQ(cutscene.RunningTime(), 1.1F);
  cutscene.SetRunningTime(0.1F);
  EXPECT_EQ(TakeJournal(), "c.rend c.rtrigger b.rend b.rtrigger a.unfire");

  cutscene.Play();
  // Eight frames from 0.1 reach 0.233, past a at 0.2 but not b at 0.3: playing goes on from where
  // the playhead was put.
  Step(8);
  EXPECT_EQ(TakeJournal(), "a.fire");
}

TEST_F(Cutscenes, HandActorEventsEachActorOfTheirGroupInTurn) {
  Cutscene& cutscene = LoadCutscene(std::string(kCast) + ", " +
                                    Group("Both",
                                          R"({"type": "Cutscene.MultiActorTrackGroup",
                "actors": [{"object": "ann"}, null, {"object": "bob"}]})",
                                          {ActorEvent("wave", 0.05F), ActorEvent("bow", 0.1F)}));
  SceneObject& bob = cutscene.GetTransform().Find("Cast/Bob")->GetSceneObject();
  // Bob is destroyed during Ann's turn, before his own. The callback holds a plain reference to
  // him, which is enough because this entry comes up once.
  onItem["wave.fire(Ann)"] = [&] { bob.DestroyImmediate(); };
  cutscene.Play();
  Step(10);
  // Each place in the list keeps its turn: the null one and, from then on, Bob's are called
  // without an actor.
  EXPECT_EQ(TakeJournal(),
            "wave.fire(Ann) wave.fire(none) wave.fire(none) bow.fire(Ann) bow.fire(none) "
            "bow.fire(none)");
}

// Whatever a callback does to its cutscene, the move under way ends there, and the cutscene goes on
// from the state that the callback left it in.
TEST_F(Cutscenes, SurviveCallbacksThatStopRestartMoveOrDestroyThem) {
  // By time, pan runs from 0.1 to 0.4, the cue is at 0.2 and next at 0.3, so the cutscene is 0.4
  // long and one frame of a whole second covers all of it.
  const std::string items = Group(
      "Director", kDirector, {Action("pan", 0.1F, 0.3F), Event("cue", 0.2F), Event("next", 0.3F)});
  // The item destroyed lies ahead of the playhead, so the move under way must pass over it and
  // still end pan.
  const auto destroyNext = [](Cutscene& c) {
    c.GetTransform().Find("Director/track/next")->GetSceneObject().DestroyImmediate();
  };
  // A case without " | " leaves the cutscene inactive or destroyed after the first frame, so there
  // is no second one to write down.
  const struct {
    const char* entry;
    std::function<void(Cutscene&)> act;
    const char* expected;  // in the frame of the callback | in the next
  } cases[] = {
      {"pan.trigger", [](Cutscene& c) { c.Stop(); }, "pan.trigger pan.stop"},
      {"cue.fire", [](Cutscene& c) { c.GetSceneObject().DestroyImmediate(); },
       "pan.trigger cue.fire pan.stop"},
      {"cue.fire", [](Cutscene& c) { c.Stop(), c.Play(); },
       "pan.trigger cue.fire pan.stop | pan.trigger cue.fire next.fire pan.end"},
      {"cue.fire", [](Cutscene& c) { c.SetRunningTime(0); },
       "pan.trigger cue.fire cue.unfire pan.rtrigger | pan.trigger cue.fire next.fire pan.end"},
      {"cue.fire", [](Cutscene& c) { c.Skip(); }, "pan.trigger cue.fire next.fire pan.end"},
      {"cue.fire", [](Cutscene& c) { c.Pause(); }, "pan.trigger cue.fire | next.fire pan.end"},
      {"pan.trigger", destroyNext, "pan.trigger cue.fire pan.end"},
  };
  Time::SetTimeScale(10);
  for (const auto& [entry, act, expected] : cases) {
    // A handle, because one case destroys the cutscene: it then tests false below, where a
    // reference would dangle.
    const Handle<Cutscene> cutscene = LoadCutscene(items);
    onItem = {{entry, [&cutscene, &act] { act(*cutscene); }}};
    cutscene->Play();
    FrameLoop::Step(0.1);  // all of it in one frame
    std::string journal = TakeJournal();
    // Cleared before the second frame, in which cue.fire can come again and would stop, rewind or
    // skip the cutscene once more.
    onItem.clear();
    if (cutscene && cutscene->State() != CutsceneState::Inactive) {
      cutscene->Play();
      FrameLoop::Step(0.1);
      journal += " | " + TakeJournal();
      EXPECT_EQ(cutscene->State(), CutsceneState::Inactive) << entry;
    }
    EXPECT_EQ(journal, expected) << entry;
    if (cutscene) cutscene->GetSceneObject().DestroyImmediate();
  }
}

}  // namespace
}  // namespace kv

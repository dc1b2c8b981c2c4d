/*
 * Checks how routines and delayed calls wait, resume, fail, nest and stop, counted in frames that
 * the tests advance by hand with Step(). The small coroutines wait for something and then write an
 * entry with Note(); a test starts them on the shared owner, steps, and compares what
 * TakeJournal() returns. Taking the journal also empties it, so an expectation covers just what
 * was noted since the last take.
 */
#include "engine/scene/routine.h"

#include <limits>

#include "engine/scene/game_time.h"
#include "witness.h"

namespace kv {
namespace {

class Routines : public Engine {
 protected:
  // The owner is a member and so exists before this body runs. Its own callbacks are flushed here,
  // or FramesUntilNoted() would find them and return 0.
  Routines() {
    Step();
    TakeJournal();
  }

  // The journal is looked at before each step, so an entry noted in the sixth step gives 6. A
  // result of 1000 means that nothing came. The entry found is used up.
  static int FramesUntilNoted() {
    int frames = 0;
    for (; frames < 1000 && TakeJournal().empty(); ++frames) Step();
    return frames;
  }

  Witness& owner = NewWitness("owner");
};

using DelayedCalls = Routines;

struct Operation : AsyncOperation {
  using AsyncOperation::Complete;
};

// Both parameters are taken by value because they must live in the coroutine's frame across the
// wait.
template <class Wait>
Routine NoteAfter(Wait wait, std::string entry = "done") {
  co_await wait;
  Note(entry);
}

// The token lives as long as this coroutine's frame, so its use count tells a test whether the
// frame is still there.
Routine Hold(std::shared_ptr<int> /*token*/, Routine part) { co_await std::move(part); }

Routine FailNextFrame() {
  co_await NextFrame{};
  throw Error(ErrorKind::Io, "it broke");
}

TEST_F(Routines, WaitsTakeTheExpectedFrames) {
  // A step is a sixtieth of a second: 0.5 * 60 = 30 frames, while 0.101 * 60 = 6.06 is rounded up
  // to 7. Zero, negative and NaN waits still take one frame.
  const std::pair<float, int> cases[] = {{0.5F, 30},
                                         {0.1F, 6},
                                         {0.101F, 7},
                                         {8.3F, 498},
                                         {0, 1},
                                         {-3, 1},
                                         {std::numeric_limits<float>::quiet_NaN(), 1}};
  for (const auto& [seconds, frames] : cases) {
    owner.StartRoutine(NoteAfter(WaitSeconds{seconds}));
    EXPECT_EQ(FramesUntilNoted(), frames) << seconds;
  }
  Time::SetTimeScale(0.5F);
  owner.StartRoutine(NoteAfter(WaitSeconds{0.1F}));
  EXPECT_EQ(FramesUntilNoted(), 12);

  // Scaled time stands still now, so the wait of 0.01 stays pending and the entry after one frame
  // is that of the zero wait. Real time goes on and still needs 6 frames.
  Time::SetTimeScale(0);
  owner.StartRoutine(NoteAfter(WaitSeconds{0.01F}));
  owner.StartRoutine(NoteAfter(WaitSeconds{0}));
  EXPECT_EQ(FramesUntilNoted(), 1);
  owner.StartRoutine(NoteAfter(WaitRealSeconds{0.1F}));
  EXPECT_EQ(FramesUntilNoted(), 6);
}

TEST_F(Routines, AWaitBegunEarlyInAFrameDoesNotEndInIt) {
  // All three waits begin inside the start callback, in the middle of a frame. Just the end of the
  // frame may be reached in that same step.
  Witness::on["a.start"] = [](Witness& self) {
    self.StartRoutine(NoteAfter(NextFrame{}, "next"));
    self.StartRoutine(NoteAfter(EndOfFrame{}, "end"));
    self.CallLater("call", 0, [] { Note("call"); });
  };
  NewWitness("a");
  Step();
  EXPECT_EQ(TakeJournal(), "a.create a.enable a.start end");
  Step();
  EXPECT_EQ(TakeJournal(), "call next");
}

TEST_F(Routines, ResumeByDueTimeAndThenByOrderOfWaiting) {
  // The entries are numbered in the order expected, not the order started. All five fall due
  // within one step of about 0.0167 seconds, and the two equal waits keep their starting order.
  owner.StartRoutine(NoteAfter(WaitSeconds{0.015F}, "5"));
  owner.StartRoutine(NoteAfter(WaitSeconds{0.01F}, "3"));
  owner.StartRoutine(NoteAfter(WaitSeconds{0.01F}, "4"));
  owner.StartRoutine(NoteAfter(WaitRealSeconds{0.005F}, "2"));
  owner.StartRoutine(NoteAfter(NextFrame{}, "1"));
  Step();
  EXPECT_EQ(TakeJournal(), "1 2 3 4 5");
}

TEST_F(Routines, AnOperationResumesItsWaitersInTheNextPass) {
  const auto operation = std::make_shared<Operation>();
  owner.StartRoutine(NoteAfter(operation, "first"));
  const RoutineId stopped = owner.StartRoutine(NoteAfter(operation, "stopped"));
  // This action has to run before the waiters resume, or "stopped" would reach the journal.
  operation->WhenDone([&] { owner.StopRoutine(stopped); });
  Step(3);
  operation->Complete();
  EXPECT_EQ(TakeJournal(), "");
  Step();
  EXPECT_EQ(TakeJournal(), "first");

  // Waiting for a finished operation does not suspend: the routine ends inside StartRoutine(), so
  // the id is already false, and the action runs at once without a step.
  EXPECT_FALSE(owner.StartRoutine(NoteAfter(operation, "late")));
  operation->WhenDone([] { Note("action"); });
  EXPECT_EQ(TakeJournal(), "late action");
}

Routine CatchFromPart() {
  co_await NoteAfter(NextFrame{}, "part");
  try {
    co_await FailNextFrame();
  } catch (const Error& error) {
    Note(error.what());
  }
  // No handler surrounds this one, so the error leaves the outermost routine in the third frame
  // and ends it.
  co_await FailNextFrame();
  Note("unreached");
}

TEST_F(Routines, AFailureGoesToTheAwaitingRoutineAndAtLastToTheLog) {
  const RoutineId routine = owner.StartRoutine(CatchFromPart());
  Step(2);
  EXPECT_EQ(TakeJournal(), "part it broke");
  EXPECT_TRUE(routine);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
  Step();
  EXPECT_FALSE(routine);
  EXPECT_EQ(TakeJournal(), "");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("it broke")));
}

// Each level is a routine of its own awaiting the next, and the innermost one waits a frame. Its
// end must then pass back through all levels within one step.
Routine Descend(int levels) {
  if (levels > 0) co_await Descend(levels - 1);
  if (levels == 0) co_await NoteAfter(NextFrame{});
}

TEST_F(Routines, NestWithoutUsingTheStack) {
  // Stopping the first chain while it waits also tests tearing down 100,000 nested frames, not
  // just finishing them.
  owner.StopRoutine(owner.StartRoutine(Descend(100'000)));
  const RoutineId routine = owner.StartRoutine(Descend(100'000));
  Step();
  EXPECT_EQ(TakeJournal(), "done");
  EXPECT_FALSE(routine);
}

TEST_F(Routines, OutlastDisablingButLetGoOfEverythingOnDeactivating) {
  const auto token = std::make_shared<int>();
  const auto operation = std::make_shared<Operation>();
  owner.StartRoutine(Hold(token, NoteAfter(WaitSeconds{1})));
  owner.StartRoutine(Hold(token, NoteAfter(operation)));
  owner.SetEnabled(false);
  // One reference is the test's own and two are held by the waiting routines. Disabling the
  // behaviour alone releases none.
  EXPECT_EQ(token.use_count(), 3);
  owner.GetSceneObject().SetActive(false);
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(operation.use_count(), 1);

  EXPECT_FALSE(owner.StartRoutine(NoteAfter(NextFrame{})));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inactive object 'owner'")));
  // Neither the finished operation nor the 2 seconds that pass may wake the dropped routines. The
  // owner itself is still disabled, so no enable is noted either.
  owner.GetSceneObject().SetActive(true);
  operation->Complete();
  Advance(2s);
  EXPECT_EQ(TakeJournal(), "owner.disable");
}

Routine EndSelf(std::function<void()> end, std::string entry) {
  co_await NextFrame{};
  // Ending itself does not cut the routine short here; it runs on to the next co_await and stays
  // there, even though that operation is already complete.
  end();
  Note(entry);
  const auto done = std::make_shared<Operation>();
  done->Complete();
  co_await done;
  Note("unreached");
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
  // Declared apart from its assignment because the lambda reads it by reference one frame later,
  // when the id is known.
  RoutineId self;
  self = owner.StartRoutine(Hold({}, EndSelf([&] { owner.StopRoutine(self); }, "stopped")));
  owner.StartRoutine(EndSelf([&] { owner.GetSceneObject().DestroyImmediate(); }, "destroyed"));
  owner.StartRoutine(NoteAfter(NextFrame{}, "unreached"));
  Step(2);
  EXPECT_EQ(TakeJournal(), "stopped owner.disable owner.destroy destroyed");
}

TEST_F(DelayedCalls, CanShowAnObjectThatHidItselfOnBeingEnabled) {
  bool waiting = false;
  Witness::on["a.enable"] = [&](Witness& self) {
    // Just the first enabling hides the object; the second, caused by the delayed call, returns
    // here.
    if (std::exchange(waiting, true)) return;
    self.GetSceneObject().SetActive(false);
    self.CallLater("show", 2, [&] { self.GetSceneObject().SetActive(true); });
  };
  const Witness& a = NewWitness("a");
  // Two seconds are 120 frames, so the call is still pending after 119, although its object is
  // inactive.
  Step(119);
  EXPECT_EQ(TakeJournal(), "a.create a.enable a.disable");
  EXPECT_TRUE(a.IsCallPending("show"));
  Step();
  EXPECT_EQ(TakeJournal(), "a.enable a.start");
  EXPECT_FALSE(a.IsCallPending("show"));
}

TEST_F(DelayedCalls, AreCancelledByNameAndByDestructionEvenWhenDue) {
  const auto token = std::make_shared<int>();
  // All five calls fall due in the same step. This one removes both "x" calls before their turn,
  // and its error goes to the log without stopping the calls after it.
  owner.CallLater("cancel", 0, [&] {
    owner.CancelCalls("x");
    throw Error(ErrorKind::Io, "it broke");
  });
  owner.CallLater("x", 0, [] { Note("x"); });
  owner.CallLater("x", 0, [] { Note("x"); });
  owner.CallLater("destroy", 0, [&] {
    owner.DestroyImmediate();
    // The pending "y" call held the second reference, so a count of 1 shows that it was dropped
    // during the destruction.
    EXPECT_EQ(token.use_count(), 1);
  });
  owner.CallLater("y", 0, [token] { Note("y"); });
  Step();
  EXPECT_EQ(TakeJournal(), "owner.disable owner.destroy");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("it broke")));
}

}  // namespace
}  // namespace kv

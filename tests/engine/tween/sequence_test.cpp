/*
 * Checks sequences, which put tweens, pauses and callbacks on one timeline, and tweens that follow
 * a path. Part makes a tween that stores its value under a name and notes its start and end;
 * Noting makes a callback that writes a word. A test builds its timeline first, then advances the
 * clock and compares the values and the journal, which is emptied as it is read.
 */
#include "engine/tween/sequence.h"

#include <string>

#include "engine/scene/frame_loop.h"
#include "engine/tween/tweens.h"
#include "support/engine.h"

namespace kv {
namespace {

class Sequences : public Engine {
 protected:
  // A linear tween of a value of its own that notes when it starts and completes.
  Tween& Part(const std::string& name, float from, float to, float seconds) {
    // The name is captured by copy, because the callback runs after Part has returned.
    return Tweens::Float(from, to, seconds, [this, name](float v) { values[name] = v; })
        .OnStart(Noting(name + ".start"))
        .OnComplete(Noting(name + ".end"));
  }

  Action Noting(std::string word) {
    return [this, word] { journal += (journal.empty() ? "" : " ") + word; };
  }

  std::string Journal() { return std::exchange(journal, ""); }

  std::map<std::string, float> values;
  std::string journal;
};

TEST_F(Sequences, PlaceTheirPartsOnOneTimeline) {
  Sequence& sequence = Tweens::NewSequence();
  sequence.Append(Part("a", 0, 1, 1))
      .Join(Part("b", 0, 10, 0.5F))
      .AppendInterval(0.5F)
      .Append(Part("c", 0, 1, 1))
      .Insert(0.25F, Part("d", 0, 1, 0.5F))
      .Prepend(Part("e", 0, 1, 1))
      .AppendCallback(Noting("done"));
  // The interval ends at 1.5 and c at 2.5. Prepending e moves all of it by one second, which gives
  // 3.5.
  EXPECT_EQ(sequence.Duration(), 3.5F);

  Advance(1.5s);
  using testing::FloatNear;
  using testing::Pair;
  // After the shift b ran from 1 to 1.5 and d runs from 1.25 to 1.75. There is no entry for c, as
  // it has not begun.
  EXPECT_THAT(values, ElementsAre(Pair("a", FloatNear(0.5F, 1e-3F)), Pair("b", 10),
                                  Pair("d", FloatNear(0.5F, 1e-3F)), Pair("e", 1)));
  Advance(2.5s);
  EXPECT_EQ(Journal(),
            "e.start e.end a.start b.start d.start b.end d.end a.end c.start c.end done");
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(Sequences, PassAllThatALongFrameHoldsInTheOrderOfItsTimes) {
  Sequence& sequence = Tweens::NewSequence();
  // One step of 0.3 seconds covers the whole timeline. The join goes by the last appended tween
  // and not by the callback at 0.05, so b starts along with a.
  sequence.Append(Part("a", 0, 1, 0.1F))
      .InsertCallback(0.05F, Noting("halfway"))
      .Join(Part("b", 0, 1, 0.02F))
      .AppendCallback(Noting("last"))
      .PrependCallback(Noting("first"))
      .OnComplete(Noting("complete"));
  FrameLoop::Step(0.3);
  EXPECT_EQ(Journal(), "first a.start b.start b.end halfway a.end last complete");
}

TEST_F(Sequences, SwingBackAndForthWithTheirParts) {
  Sequence& sequence = Tweens::NewSequence();
  sequence.Append(Part("a", 0, 1, 1)).AppendCallback(Noting("turn")).SetLoops(3, LoopType::Yoyo);
  Advance(1.5s);
  EXPECT_NEAR(values["a"], 0.5F, 1e-3F);
  Advance(1.5s);
  EXPECT_EQ(values["a"], 1);
  // The callback at the end is passed going forward, again on the way back and once more in the
  // third loop. The part notes its end only when going forward, and its start only once.
  EXPECT_EQ(Journal(), "a.start a.end turn turn a.end turn");
}

TEST_F(Sequences, KillTheirPartsWithThemselves) {
  Sequence& sequence = Tweens::NewSequence();
  const Handle<Tween> part = Part("a", 0, 1, 1);
  sequence.Append(*part).OnKill(Noting("killed"));
  Tween& killer = Tweens::Float(0, 1, 0.5F, {});
  // The part needs a full second, but the killer completes at half of it and takes the sequence
  // away, so the part goes without noting an end.
  part->OnComplete([&] { killer.Kill(); });
  killer.OnComplete([&] { sequence.Kill(); });
  Advance(0.5s);
  EXPECT_FALSE(part);
  EXPECT_EQ(Journal(), "a.start killed");
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(Sequences, MayBeKilledAndRestartedFromTheirPartsCallbacks) {
  Sequence& sequence = Tweens::NewSequence();
  int restarts = 0;
  // The first two passes restart the sequence from inside its own callback and the third kills it.
  // The part notes its end each time but its start only once.
  sequence.Append(Part("a", 0, 1, 0.1F)).AppendCallback([&] {
    if (++restarts < 3) return sequence.Restart();
    sequence.Kill();
  });
  Advance(1s);
  EXPECT_EQ(restarts, 3);
  EXPECT_EQ(Journal(), "a.start a.end a.end a.end");
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(Sequences, WalkPathsAtAnEvenSpeedAndTellEachWaypoint) {
  Vector3 position{0, 0, 0};
  std::vector<int> waypoints;
  PathTweener& path = Tweens::Path([&] { return position; }, [&](Vector3 p) { position = p; },
                                   {{3, 0, 0}, {3, 1, 0}}, 1);
  path.OnWaypointChange([&](int index) { waypoints.push_back(index); }).SetAutoKill(false);
  Advance(0.5s);
  // The path is 3 + 1 = 4 long, so half the time covers 2 and is still on the first leg.
  EXPECT_THAT(position, IsNear({2, 0, 0}, 1e-3F));
  Advance(0.5s);
  EXPECT_THAT(position, IsNear({3, 1, 0}));
  // Waypoint 0 is the place where the path starts, ahead of the two given points.
  EXPECT_THAT(waypoints, ElementsAre(0, 1, 2));

  position = {};
  auto& curve = Tweens::Path([&] { return position; }, [&](Vector3 p) { position = p; },
                             {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom);
  curve.SetRelative().SetAutoKill(false);
  Advance(0.5s);
  EXPECT_THAT(position, IsNear({1, 1, 0}, 0.02F));
  // The straight line would be at 0.5 here.
  EXPECT_GT(curve.PathPoint(0.25F).y, 0.55F) << "above the corner's straight line";
}

}  // namespace
}  // namespace kv

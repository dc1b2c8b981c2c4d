/*
 * Checks the callbacks that Lua sets on KvTweenParams and TweenParams once SetAs has applied them
 * to a tween. The fixture's note makes a function that records its word and arguments, and Heard
 * returns the record and empties it. Tweens are short and time is advanced past their end, so a
 * test can compare the order of calls and see who keeps the Lua functions alive.
 */
#include "host/ui/kv_tween_params.h"

#include "engine/tween/tweens.h"
#include "support/game.h"

namespace kv {
namespace {

class TweenCallbacks : public Game {
 protected:
  void SetUp() override {
    Run(R"(
      heard = {}
      function note(word)
        return function(...) heard[#heard + 1] = table.concat({ word, ... }, ' ') end
      end
      function Heard()
        local all = table.concat(heard, ', ')
        heard = {}
        return all
      end
      function Short() return Tween.Tweens.Float(0, 1, 0.05, function() end) end)");
  }
};

TEST_F(TweenCallbacks, EachSlotCallsItsFunction) {
  // Without SetAutoKill(false) the path would be gone on completion, before Rewind and Kill are
  // called. The start counts as a waypoint, so two given points report 0, 1 and 2.
  Run(R"(
    position = Engine.Vector3(0, 0, 0)
    path = Tween.Tweens.Path(function() return position end, function(p) position = p end,
                             { Engine.Vector3(1, 0, 0), Engine.Vector3(1, 1, 0) }, 0.05)
    params = KvTweenParams():SetAutoKill(false)
    params:OnStart(note 'start'):OnPlay(note 'play'):OnStepComplete(note 'step')
    params:OnComplete(note 'complete'):OnKill(note 'kill'):OnRewind(note 'rewind')
    params:OnWaypointChange(note 'waypoint')
    TweenerParams.SetAs(path, params))");
  Advance(0.1s);
  EXPECT_EQ(Eval<std::string>("Heard()"),
            "start, play, waypoint 0, waypoint 1, waypoint 2, step, complete");
  Run("path:Rewind(); path:Kill()");
  EXPECT_EQ(Eval<std::string>("Heard()"), "rewind, kill");

  Run(R"(updates = 0
         sequence = Tween.Tweens.Sequence():Append(Short())
         TweenerParams.SetAs(sequence, KvTweenParams():OnUpdate(function() updates = updates + 1 end)))");
  Advance(0.1s);
  EXPECT_EQ(Eval<int>("updates"), 3);
}

TEST_F(TweenCallbacks, ALaterFunctionTakesTheSlotWhileTheEarlierStaysHeldUntilAllAreRemoved) {
  // The table has weak keys, so it shows whether anything else still holds the first function. The
  // locals end with the chunk, which leaves only the parameter set to hold it.
  Run(R"(
    held = setmetatable({}, { __mode = 'k' })
    local first, second = note 'first', note 'second'
    held[first] = true
    params = KvTweenParams()
    params:OnComplete(first):OnComplete(second)
    TweenerParams.SetAs(Short(), params))");
  Advance(0.1s);
  EXPECT_EQ(Eval<std::string>("Heard()"), "second");
  Run("collectgarbage()");
  EXPECT_TRUE(Eval<bool>("next(held) ~= nil"));
  // Removing twice, or from a set that never had a callback, is harmless.
  Run("params:RemoveAllCallbacks(); params:RemoveAllCallbacks(); collectgarbage()");
  EXPECT_TRUE(Eval<bool>("next(held) == nil"));
  Run("KvTweenParams():RemoveAllCallbacks()");
}

TEST_F(TweenCallbacks, TweensKeepTheCallbacksOfASetThatIsCollected) {
  Run(R"(
    params = KvTweenParams():OnComplete(note 'complete'):OnKill(note 'kill')
    TweenerParams.SetAs(Short(), params))");
  // A weak pointer watches the set without owning it, so its expiry shows that the set is gone
  // before the tween ends and still calls both functions.
  const std::weak_ptr<KvTweenParams> set = Eval<std::shared_ptr<KvTweenParams>>("params");
  Run("params = nil; collectgarbage(); collectgarbage()");
  ASSERT_TRUE(set.expired());
  Advance(0.1s);
  EXPECT_EQ(Eval<std::string>("Heard()"), "complete, kill");
}

TEST_F(TweenCallbacks, TweensCannotCallWhatTheSetHasReleased) {
  // One error is expected, from the released OnComplete; the nil given to OnStart leaves no call
  // behind to fail.
  Run(R"(
    params = KvTweenParams():OnComplete(note 'complete'):OnStart(nil)
    TweenerParams.SetAs(Short(), params)
    params:RemoveAllCallbacks())");
  Advance(0.1s);
  EXPECT_EQ(Eval<std::string>("Heard()"), "");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Call invalid function.")));
}

TEST_F(TweenCallbacks, SlotsOfAClosedStateDoNothing) {
  Run(R"(
    params = KvTweenParams():OnUpdate(function() print('an update') end):OnComplete(print)
    TweenerParams.SetAs(Tween.Tweens.Float(0, 1, 2, function() end), params)
    Engine.Scenes.Load('start'))");
  // The second start line marks the restarted script state. The tween lasts 2 seconds, so
  // advancing by as much would show updates or an end if it still ran.
  StepUntil([&] { return log.Count("KvMain start lua/main") == 2; });
  const std::size_t updates = log.Count("an update");
  Advance(2s);
  EXPECT_EQ(log.Count("an update"), updates);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenCallbacks, APlainParameterSetTakesFunctionsToo) {
  // Two loops of 0.05 second fit into the 0.2 second, and OnComplete is called once, after the
  // last loop and not after each.
  Run(R"(
    sequence = Tween.Tweens.Sequence():Append(Short())
    TweenerParams.SetAs(sequence, Tween.TweenParams():SetLoops(2):OnComplete(note 'complete')))");
  Advance(0.2s);
  EXPECT_EQ(Eval<std::string>("Heard()"), "complete");
  EXPECT_EQ(ErrorOf("TweenerParams.SetAs(Engine.SceneObject('x'), KvTweenParams())"),
            "No matched override function to call");
}

}  // namespace
}  // namespace kv

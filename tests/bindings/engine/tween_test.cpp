/*
 * Drives tweens from Lua, where getters, setters and callbacks are script functions called from
 * C++ as Advance moves time on. The first tests check values against the easing curves, at 60
 * frames a second. The others check what happens when a callback kills its tween, its target, the
 * script state or the host. Tweens live outside the Lua state, so they can outlast the script that
 * made them.
 */
#include "engine/tween/tweens.h"
#include "support/game.h"

namespace kv {
namespace {

class ScriptTweens : public Game {};

TEST_F(ScriptTweens, FloatHandsEachValueToAFunction) {
  // Half a second is 30 frames with one value each: the 15th is half-way, at 3, and the last is
  // exactly 4. The finished tween is then dead to the script.
  Run("values = {}; tween = Tween.Tweens.Float(2, 4, 0.5, function(v) values[#values + 1] = v "
      "end)");
  Advance(0.5s);
  EXPECT_EQ(Eval<int>("#values"), 30);
  EXPECT_NEAR(Eval<float>("values[15]"), 3, 1e-3F);
  EXPECT_EQ(Eval<float>("values[#values]"), 4);
  EXPECT_FALSE(Eval<bool>("Engine.Object.IsAlive(tween)"));
  EXPECT_THAT(ErrorOf("tween:Play()"), HasSubstr("the Tween has been destroyed"));
}

TEST_F(ScriptTweens, MoveVectorsAndColoursThroughGettersAndSetters) {
  // The four tweens share one clock but not one curve. After 0.5 s OutQuad has covered 1 - 0.5 *
  // 0.5 = 0.75 of the way, so the corner's w is 3. The size waits 0.5 s; at 1 s it is half-way
  // through InQuad, 0.25 of its 8, and it ends at 1 + 8 = 9.
  Run(R"(
    local Tweens, Ease = Tween.Tweens, Tween.Ease
    box = Engine.SceneObject('box').transform
    Tweens.To(function() return box.position end, function(p) box.position = p end,
              Engine.Vector3(3, 0, 0), 1):SetEase(Ease.Linear):SetLoops(2, Tween.LoopType.Yoyo)
    color = Engine.Color(0, 0, 0, 1)
    Tweens.To(function() return color end, function(c) color = c end, Engine.Color(1, 1, 1, 1), 1)
          :SetEase(Ease.Linear)
    size = Engine.Vector2(1, 1)
    Tweens.To(function() return size end, function(s) size = s end, Engine.Vector2(8, 8), 1)
          :SetRelative():SetDelay(0.5):SetEase(Ease.InQuad)
    corner = Engine.Vector4(0, 0, 0, 0)
    Tweens.To(function() return corner end, function(v) corner = v end, Engine.Vector4(0, 0, 0, 4), 1)
          :SetEase(Ease.OutQuad))");
  Advance(0.5s);
  EXPECT_NEAR(Eval<float>("box.position.x"), 1.5F, 1e-3F);
  EXPECT_NEAR(Eval<float>("color.g"), 0.5F, 1e-3F);
  EXPECT_NEAR(Eval<float>("corner.w"), 3, 1e-3F);
  EXPECT_EQ(Eval<float>("size.x"), 1);
  Advance(0.5s);
  EXPECT_EQ(Eval<float>("color.b"), 1);
  EXPECT_NEAR(Eval<float>("size.y"), 1 + 8 * 0.25F, 1e-3F);
  Advance(0.5s);
  // The second loop runs backwards, so at 1.5 s the box is again half-way.
  EXPECT_NEAR(Eval<float>("box.position.x"), 1.5F, 1e-3F) << "on its way back";
  EXPECT_EQ(Eval<float>("size.y"), 9);
}

TEST_F(ScriptTweens, ATweenerOfAValueTellsWhereItGoesFromAndTo) {
  Run(R"(
    size = Engine.Vector2(1, 2)
    tween = Tween.Tweens.To(function() return size end, function(s) size = s end,
                            Engine.Vector2(8, 8), 1):SetRelative()
    fade = Tween.Tweens.Float(0.25, 0.75, 1, function() end))");
  // A relative end becomes absolute when the tween starts and reads its getter: (8, 8) on top of
  // (1, 2) gives (9, 10).
  EXPECT_EQ(Eval<float>("tween.endValue.y"), 8) << "as given, before it moves";
  Advance(0.1s);
  EXPECT_EQ(Eval<Vector2>("tween.startValue"), Vector2(1, 2));
  EXPECT_EQ(Eval<Vector2>("tween.endValue"), Vector2(9, 10));
  EXPECT_EQ(Eval<float>("fade.startValue + fade.endValue"), 1);
  // SetEase belongs to the base type and must be reachable from the typed tweener too.
  EXPECT_TRUE(Eval<bool>("type(tween.SetEase) == 'function'")) << "from the tween";
}

TEST_F(ScriptTweens, WalkPathsAndPlaySequences) {
  // The path fills 0 to 1 s and the pause runs to 1.5 s, where `done` is heard. The inserted call
  // starts at 0.25 s and fires 0.5 s later, at 0.75 s, between waypoint 1 at 0.5 s and waypoint 2
  // at 1 s. The prepended callback takes no time, so it shifts nothing.
  Run(R"(
    heard, position = {}, Engine.Vector3(0, 0, 0)
    local function hear(what) heard[#heard + 1] = what end
    local path = Tween.Tweens.Path(function() return position end, function(p) position = p end,
                                   { Engine.Vector3(2, 0, 0), Engine.Vector3(2, 2, 0) }, 1)
    path:OnWaypointChange(function(index) hear('waypoint ' .. index) end)
    local sequence = Tween.Tweens.Sequence()
    sequence:Append(path):AppendInterval(0.5):AppendCallback(function() hear('done') end)
            :Insert(0.25, Tween.Tweens.DelayedCall(0.5, function() hear('delayed') end))
            :PrependCallback(function() hear('first') end):OnComplete(function() hear('complete') end))");
  Advance(0.5s);
  EXPECT_THAT(Eval<Vector3>("position"), IsNear({2, 0, 0}, 1e-3F));
  Advance(1.5s);
  EXPECT_EQ(Eval<std::string>("table.concat(heard, ', ')"),
            "first, waypoint 0, waypoint 1, delayed, waypoint 2, done, complete");
}

TEST_F(ScriptTweens, CallbacksMayKillTheirTweenAndDestroyItsTarget) {
  // `own` is declared before it is assigned, since a function inside its own `local` statement
  // would see a global instead. The second tween destroys its target and forces a collection while
  // its callback is running, and the last one kills the rest from inside a callback.
  Run(R"(
    local Tweens = Tween.Tweens
    target = Engine.SceneObject('target')
    local own
    own = Tweens.Float(0, 1, 1, function(v) if v > 0.1 then own:Kill() end end):SetId('own')
    Tweens.Float(0, 1, 1, function() end):SetTarget(target)
          :OnUpdate(function() Engine.Object.DestroyImmediate(target); collectgarbage() end)
    Tweens.DelayedCall(0.3, function() Tweens.KillAll() end))");
  Advance(0.5s);
  EXPECT_EQ(Eval<int>("Tween.Tweens.TotalActiveTweens()"), 0);
  EXPECT_FALSE(Eval<bool>("Engine.Object.IsAlive(target)"));
}

TEST_F(ScriptTweens, FunctionsOfAClosedStateAreCalledNoMore) {
  Run(R"(
    Tween.Tweens.Float(0, 1, 10, function() print('a tick') end):SetLoops(-1)
    Tween.Tweens.To(function() return 0 end, function() print('a set') end, 1, 10)
    Tween.Tweens.DelayedCall(0.2, function() Engine.Scenes.Load('start') end))");
  // Loading the scene starts the main script anew; its second start line shows that the old state
  // has been replaced.
  StepUntil([&] { return log.Count("KvMain start lua/main") == 2; });
  const std::size_t ticks = log.Count("a tick");
  const std::size_t sets = log.Count("a set");
  Advance(1s);
  EXPECT_EQ(log.Count("a tick"), ticks);
  EXPECT_EQ(log.Count("a set"), sets);
  // The looping tween and the 10 s one remain; the delayed call has finished.
  EXPECT_EQ(Tweens::TotalActiveTweens(), 2) << "they run on, calling nothing";
}

TEST_F(ScriptTweens, ACallbackMayDestroyTheHost) {
  Run(R"(
    Tween.Tweens.Float(0, 1, 10, function() print('a tick') end)
    Tween.Tweens.Float(0, 1, 0.1, function() end):OnComplete(function()
      Engine.Object.DestroyImmediate(KvGameMain.GetInstance().sceneObject)
      print('still here')
    end))");
  Advance(0.5s);
  // The host went at 0.1 s, so the count taken here must not grow. `still here` shows that the
  // running callback was allowed to finish.
  const std::size_t ticks = log.Count("a tick");
  Advance(0.5s);
  EXPECT_EQ(log.Count("a tick"), ticks);
  EXPECT_EQ(log.Count("still here"), 1);
  Restart();
  // The 10 s tween outlived its host and would run on into later tests.
  Run("Tween.Tweens.KillAll()");
}

}  // namespace
}  // namespace kv

/*
 * Checks how animator happenings reach Lua: state changes go from a sender on a state to a
 * receiver on the actor, and clip events go to a registered function. The fixture builds a
 * two-layer controller from JSON, and its scripts append what they hear to a shared list. Heard()
 * returns that list and empties it, so each check sees only what came since the last one.
 */
#include "support/game.h"

namespace kv {
namespace {

// An actor whose clip "Run" raises "Enter" at 0.1 s of each loop, on a base layer and an upper one
// whose states carry a sender.
class AnimatorRelays : public Game {
 protected:
  void SetUp() override {
    folder.Write("resources/anim/Run.asset", R"({"type": "Engine.AnimationClip", "loop": true,
        "length": 0.5, "events": [{"time": 0.1, "functionName": "Enter"}]})");
    folder.Write("resources/anim/actor.asset", R"({"type": "Engine.AnimatorController", "layers": [
        {"name": "Base", "states": [{"name": "Run", "clip": {"asset": "anim/Run.asset"}}]},
        {"name": "Upper", "states": [
          {"name": "Aim", "behaviours": ["StateMachineBehaviourSender"]},
          {"name": "Wave", "tag": "gesture", "behaviours": ["StateMachineBehaviourSender"]}]}]})");
    Run(R"(
      heard = {}
      function Heard()
        local all = table.concat(heard, ', ')
        heard = {}
        return all
      end
      actor = Engine.SceneObject('actor')
      animator = actor:AddComponent(Engine.Animator)
      animator.runtimeAnimatorController = Engine.Resources.Load('anim/actor'))");
  }
};

TEST_F(AnimatorRelays, StateChangesReachTheReceiverWithTheirLayer) {
  Run(R"(
    owner = {}
    local function note(what)
      return function(obj, sender, info, layer)
        assert(obj == owner and sender == animator)
        heard[#heard + 1] = ('%s %s %d %s'):format(what, info:IsName('Upper.Wave') and 'Wave'
            or info:IsName('Aim') and 'Aim' or '?', layer, tostring(info:IsTag('gesture')))
      end
    end
    actor:AddComponent(StateMachineBehaviourReceiver):SetLuaObject(owner, note 'enter', note 'exit'))");
  Step();
  // The first step enters each layer's first state. Only the upper layer's states have a sender,
  // so Run on layer 0 goes unreported.
  EXPECT_EQ(Eval<std::string>("Heard()"), "enter Aim 1 false");
  Run("animator:Play('Wave', 1)");
  Step();
  // The exit comes first and carries the state being left, hence its false for the tag.
  EXPECT_EQ(Eval<std::string>("Heard()"), "exit Aim 1 false, enter Wave 1 true");
  EXPECT_TRUE(Eval<bool>("animator:GetCurrentAnimatorStateInfo(1):IsName('Wave')"));
}

TEST_F(AnimatorRelays, ASenderWithoutAReceiverDoesNothing) {
  Step();
  // Layer -1 leaves the layer to be found from the hash of the full path.
  Run("animator:Play(Engine.Animator.StringToHash('Upper.Wave'), -1, 0)");
  Step();
  EXPECT_TRUE(Eval<bool>("animator:GetCurrentAnimatorStateInfo(1):IsName('Wave')"));
  EXPECT_EQ(Eval<int>("animator.layerCount"), 2);
  EXPECT_EQ(Eval<std::string>("animator:GetLayerName(1)"), "Upper");
}

TEST_F(AnimatorRelays, AnAnimationEventCallsTheRegisteredFunctionWithTheClipsName) {
  Run(R"(
    handler = actor:AddComponent(AnimationEventHandler)
    handler:Register(function(clip) heard[#heard + 1] = 'first ' .. clip end))");
  Advance(0.2s);
  EXPECT_EQ(Eval<std::string>("Heard()"), "first Run");
  Run("handler.luaFunc = function(clip) heard[#heard + 1] = 'second ' .. clip end");
  // The clip goes on from 0.2 s to 0.7 s and passes the event once, at 0.6 s, which is 0.1 s into
  // the second loop.
  Advance(0.5s);
  EXPECT_EQ(Eval<std::string>("Heard()"), "second Run");

  Run("handler:RemoveEvent()");
  EXPECT_TRUE(Eval<bool>("handler.luaFunc == nil"));
  Advance(0.5s);
  EXPECT_EQ(Eval<std::string>("Heard()"), "");
  Run("handler:Register(nil); handler:Register(function() heard[#heard + 1] = 'third' end)");
  // Registering nil clears the earlier function, so the event at about 1.6 s finds nothing to
  // call.
  Run("handler:Register(nil)");
  Advance(0.5s);
  EXPECT_EQ(Eval<std::string>("Heard()"), "");
  // An event made by hand belongs to no clip, so there is no name to pass on.
  EXPECT_THAT(ErrorOf("handler:Enter(Engine.AnimationEvent())"), HasSubstr("no clip"));
}

}  // namespace
}  // namespace kv

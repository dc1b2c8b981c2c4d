/*
 * Tests the small adapters that carry calls and data between the engine, the host and Lua. The
 * LuaScript tests give each callback a letter, and a call with the wrong owner adds a question
 * mark instead. Those letters gather in a global string, which CallsOver() clears before it steps,
 * so a result covers just the frames asked for.
 */
#include "host/adapters/call_back_action.h"
#include "support/game.h"

namespace kv {
namespace {

using testing::MatchesRegex;

class Relays : public Game {
 protected:
  void SetUp() override {
    Run(R"(
      calls, owner = '', {}
      function note(letter)
        return function(obj) calls = calls .. (obj == owner and letter or '?') end
      end
      object = Engine.SceneObject('actor')
      script = object:AddComponent(LuaScript)
      Engine.Time.fixedDeltaTime = 0.001)");
  }

  std::string CallsOver(int frames) {
    Run("calls = ''");
    Step(frames);
    return Eval<std::string>("calls");
  }
};

TEST_F(Relays, LuaScriptForwardsItsLifeCycle) {
  Run("script:SetLuaObject(owner, note 'S', note 'D', note 'U', note 'L', note 'F')");
  // A fixed step of 1 ms fits many times into a frame, hence F+; S comes once, before everything
  // else.
  EXPECT_THAT(CallsOver(2), MatchesRegex("SF+ULF+UL"));
  Run("script:DeleteUpdate()");
  EXPECT_THAT(CallsOver(1), MatchesRegex("F+L"));
  Run("script:DeleteLateUpdate()");
  EXPECT_THAT(CallsOver(1), MatchesRegex("F+"));

  Run("script:SetLuaObject(owner, note 'S', note 'D', note 'U')");
  // Setting the object anew does not start it again, and the callbacks left out are dropped.
  EXPECT_EQ(CallsOver(2), "UU");
  Run("script.enabled = false");
  EXPECT_EQ(CallsOver(2), "");
  Run("Engine.Object.Destroy(object)");
  EXPECT_EQ(CallsOver(2), "D");
}

TEST_F(Relays, LuaScriptsMayDestroyThemselvesAndEachOtherFromTheirCallbacks) {
  Run(R"(
    local other = Engine.SceneObject('other')
    local function destroyBoth()
      Engine.Object.DestroyImmediate(object)
      Engine.Object.DestroyImmediate(other)
      collectgarbage()
    end
    local function onDestroy(obj) note 'D'(obj); destroyBoth() end
    script:SetLuaObject(owner, nil, onDestroy, destroyBoth, note 'L')
    other:AddComponent(LuaScript):SetLuaObject(owner, nil, onDestroy, note 'U', note 'L'))");
  // The first update destroys both objects, and each destroy callback tries to destroy both again.
  // Each may report D just once, and neither the other's update nor a late update may follow.
  EXPECT_EQ(CallsOver(2), "DD");
}

TEST_F(Relays, CallLuaFuncNeedsALeadingText) {
  Run(R"(
    CallLuaFunc.Call('nobody listens')
    CallLuaFunc.RegAllLuaFunc(function(...) calls = calls .. table.concat({ ... }, ',') .. ';' end)
    CallLuaFunc.Call('a', 1, 2)
    CallLuaFunc.Call({ 'b', 3 })
    CallLuaFunc.Call()
    CallLuaFunc.Call({})
    CallLuaFunc.Call(5, 'c')
    CallLuaFunc.Call('', 'd')
    CallLuaFunc.RemoveAllLuaFunc()
    CallLuaFunc.Call('e'))");
  // A table is spread like separate arguments. Calls with nothing, a leading number or an empty
  // text are ignored.
  EXPECT_EQ(Eval<std::string>("calls"), "a,1,2;b,3;");
}

TEST_F(Relays, CallBackActionCallsWhicheverItHolds) {
  std::string heard;
  CallBackAction("host", [&](const std::string& text) { heard = text; }).Invoke("one");
  CallBackAction("script", Eval<ScriptFunction>("function(text) calls = text end")).Invoke("two");
  CallBackAction("none", ScriptFunction()).Invoke("three");
  EXPECT_EQ(heard, "one");
  EXPECT_EQ(Eval<std::string>("calls"), "two");
}

TEST_F(Relays, ADynamicObjectCarriesBytesUntilItIsDestroyed) {
  Run(R"(
    carrier = KvDynamicObject()
    carrier.bytes = 'a\0b'
    assert(carrier.bytes == 'a\0b')
    Engine.Object.DestroyImmediate(carrier))");
  EXPECT_THAT(ErrorOf("return carrier.bytes"), HasSubstr("destroyed"));
}

}  // namespace
}  // namespace kv

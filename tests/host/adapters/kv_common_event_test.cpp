/*
 * Drives KvCommonEvent from Lua: a list of listeners under unique names, which Invoke calls in one
 * pass. The tests cover how names are made and refused, how removal lets go of Lua values, how
 * arguments are spread, and what a pass does when its listeners change the list or raise errors.
 * Each test starts with a new event and the helper keys(), which sorts the names because pairs()
 * gives no fixed order.
 */
#include "support/game.h"

namespace kv {
namespace {

class CommonEvent : public Game {
 protected:
  void SetUp() override {
    Run(R"(
      event = KvCommonEvent()
      function f() end
      function g() end
      function keys(list)
        local names = {}
        for name in pairs(list.callbacks) do names[#names + 1] = name end
        table.sort(names)
        return table.concat(names, ' ')
      end)");
  }
};

TEST_F(CommonEvent, UnnamedListenersAreNumbered) {
  Run("event:AddListener(f, 'default_func_1'); event:AddListener(f)");
  // The first unnamed listener took number 0, so this one gets 1 and meets the name given by hand.
  // The refused call still uses up its number, and the next try gets 2.
  EXPECT_THAT(ErrorOf("event:AddListener(g)"), HasSubstr("default_func_1"));
  Run("event:AddListener(g)");
  EXPECT_EQ(Eval<std::string>("keys(event)"), "default_func_0 default_func_1 default_func_2");
  Run("event:RemoveAllListeners(); event:AddListener(f)");
  EXPECT_EQ(Eval<std::string>("keys(event)"), "default_func_0");
  Run("button = KvCommonEvent('btn'); button:AddListener(f)");
  EXPECT_EQ(Eval<std::string>("keys(button)"), "btn_func_0");
}

TEST_F(CommonEvent, NamesAreUniqueAndMustBeGiven) {
  // AddListener refuses a name in use, where AddUniqueListener replaces its function. An empty
  // name counts as a name, and a nil listener keeps its entry, which Invoke has to pass over.
  Run(R"(
    event:AddListener(f, 'name')
    assert(not pcall(event.AddListener, event, g, 'name'))
    event:AddUniqueListener(g, 'name')
    assert(event:GetListener('name') == f and event:GetListener('Name') == nil)
    event:AddListener(nil, '')
    assert(event:HasListener('') and event:GetListener('') == nil)
    event:Invoke(1))");
  for (const std::string call :
       {"AddListener(f, nil)", "AddUniqueListener(f)", "HasListener()", "GetListener()"}) {
    EXPECT_THAT(ErrorOf("event:" + call), HasSubstr("name is missing")) << call;
  }
}

TEST_F(CommonEvent, RemovingTakesOneEntryAndReleasesIt) {
  Run("event.callbacks = { a = f, b = f, c = g }");
  const std::size_t held = Server().ReferenceCount();
  Run(R"(
    local key = event:GetRegistedFuncKey(f)
    event:RemoveListener(f)
    assert(not event:HasListener(key) and event:GetRegistedFuncKey(f))
    event:RemoveListener('c')
    assert(event:GetRegistedFuncKey(g) == nil)
    event:RemoveListener(g)
    event:RemoveListener('absent'))");
  // Of the three entries, one f and the g are gone; the last two removals match nothing and
  // release nothing.
  EXPECT_EQ(Server().ReferenceCount(), held - 2);
}

TEST_F(CommonEvent, InvokePassesOneValueOrSpreadsAList) {
  // Only a Lua table is spread: the event itself is a userdata and arrives as one value.
  Run(R"(
    event:AddListener(function(...) count, got = select('#', ...), { ... } end)
    event:Invoke('text');         assert(count == 1 and got[1] == 'text')
    event:Invoke(event);          assert(count == 1 and got[1] == event)
    event:Invoke({ 1, 'b', f });  assert(count == 3 and got[2] == 'b' and got[3] == f)
    event:Invoke({});             assert(count == 0))");
}

TEST_F(CommonEvent, APassSkipsTheRemovedLeavesOutTheAddedAndOutlastsErrors) {
  Run(R"(
    calls = 0
    local function listener()
      calls = calls + 1
      if calls > 1 then return end
      event:AddListener(function() error('added too early') end)
      event:RemoveListener(event:GetRegistedFuncKey(g))
      error('boom')
    end
    function g() error('removed') end
    event.callbacks = { a = listener, b = g, c = listener, d = listener }
    event:Invoke(1))");
  // The first call adds a listener, removes b and raises; the two other entries with this function
  // still run and return early.
  EXPECT_EQ(Eval<int>("calls"), 3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(CommonEvent, APassOutlastsItsListAndItsArgument) {
  // The first listener destroys the argument, empties the list and finalises the event, yet the
  // second must still be called, with an object that is no longer alive.
  Run(R"(
    local alive = {}
    local function listener(object)
      alive[#alive + 1] = tostring(Engine.Object.IsAlive(object))
      Engine.Object.DestroyImmediate(object)
      if #alive > 1 then return end
      event:RemoveAllListeners()
      getmetatable(event).__gc(event)
    end
    event:AddListener(listener)
    event:AddListener(listener)
    event:Invoke(Engine.SceneObject('victim'))
    assert(table.concat(alive, ' ') == 'true false'))");
}

}  // namespace
}  // namespace kv

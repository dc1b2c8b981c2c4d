/*
 * Takes a booted host through restarts, and through its own destruction by a script, and checks
 * what must go, what may stay and in which order. The functions in kMain print to the log, so the
 * tests list or count log lines to see which of them ran. Several tests set the global
 * `nextUpdate` to pull the host away, or put a second one in its place, while the host's own Lua
 * call is still on the stack.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "host/adapters/call_lua_func.h"
#include "host/adapters/kv_common_event.h"
#include "host/core/kv_game_main.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "support/game.h"

namespace kv {
namespace {

using testing::StartsWith;

// Runs the global `nextUpdate` from inside the host's next Update.
constexpr std::string_view kMain = R"(
  function main()
    return {
      Update = function() if nextUpdate then nextUpdate(); print('update returns') end end,
      OnDestroy = function() print('torn down') end,
    }
  end)";

class HostRestart : public Game {};

TEST_F(HostRestart, TearsTheOldGameDownBeforeTheNewOneStarts) {
  folder.Write("resources/notes.txt", "text");
  Boot(kMain);
  // Plants what the restart has to deal with: a global, an asset held by a global, a delay not yet
  // due and an object marked to stay. The scene load at the end sets the restart off.
  Run(R"(
    old = true
    notes = Engine.Resources.Load('notes')
    KvGameMain.MovieAndSplashStage = 3
    KvGameMain.GetInstance():Delay(0.2, function() print('stale delay') end)
    Engine.Object.SurviveSceneLoads(Engine.SceneObject('Keeper'))
    Engine.Scenes.Load('start'))");
  const Handle<SceneObject> oldEventSystem = SceneObject::Find("EventSystem");
  const std::size_t start = log.Lines().size();
  StepUntil([&] { return log.Count("KvMain start lua/main") == 2; });
  // Outlasts the stale delay of 0.2 seconds, whose line would break the exact list below.
  Advance(1s);

  EXPECT_THAT(std::span(log.Lines()).subspan(start),
              ElementsAre("KvMain Awake", "torn down", "Restarting KvGameMain",
                          StartsWith("KvMain init "), "KvMain start lua/main"));
  EXPECT_TRUE(Eval<bool>("old == nil"));
  EXPECT_FALSE(oldEventSystem);
  EXPECT_EQ(ObjectTable::FindAll(*Type::Find("Engine.UI.EventSystem")).size(), 1);
  EXPECT_TRUE(SceneObject::Find("Keeper"));
  EXPECT_TRUE(SceneObject::Find("bg_cavas/Panel/bg_notice")) << "shown above stage 2";
  EXPECT_THAT(ObjectTable::FindAll(*Type::Find("Engine.TextAsset")), IsEmpty());
}

TEST_F(HostRestart, DestroysEveryPoolContainerWithWhatItSpawned) {
  Boot(kMain);
  // All three objects survive scene loads, so only the teardown of the pools can remove the
  // container. One spawned crate hangs under the shelf, and the other has already gone back to the
  // pool.
  Run(R"(
    local crate, shelf = Engine.SceneObject('Crate'), Engine.SceneObject('Shelf')
    local crates = Pool.Pools.Create('Crates')
    for _, kept in ipairs({ crate, shelf, crates }) do Engine.Object.SurviveSceneLoads(kept) end
    crates:Spawn(crate, shelf.transform)
    crates:Despawn(crates:Spawn(crate)))");
  Restart();
  EXPECT_TRUE(Eval<bool>("Pool.Pools.Find('Crates') == nil and #Pool.Pools.All() == 0"));
  EXPECT_EQ(SceneObject::Find("Shelf")->GetTransform().ChildCount(), 0);
  EXPECT_TRUE(SceneObject::Find("Crate"));
}

TEST_F(HostRestart, NeedsNoBundleLoader) {
  folder.Write("scenes/start.scene", R"({"objects": [
    {"name": "Main", "components": [{"type": "KvGameMain"}]},
    {"name": "bg_cavas", "children": [{"name": "Panel", "children": [{"name": "start_movie"}]}]}
  ]})");
  Boot(kMain);
  ASSERT_EQ(KvAssetBundleLoader::Instance(), nullptr);
  Restart();
  EXPECT_EQ(log.Count("torn down"), 1);
  EXPECT_EQ(KvGameMain::GetInstance()->GetLuaStage(), KvGameMain::LuaStage::Running);
}

TEST_F(HostRestart, CanComeWhileTypesAreStillBeingRegistered) {
  Open(kMain);
  // Loads the scene again after a single frame each time, so a host has little time to get ready
  // before the next one comes.
  for (int i = 0; i < 5; ++i) {
    Step();
    Scenes::LoadNow("start");
  }
  Restart();
  EXPECT_TRUE(Eval<bool>("KvGameMain.GetInstance() ~= nil"));
}

TEST_F(HostRestart, AScriptMayDestroyTheHostFromInsideUpdate) {
  Boot(kMain);
  // Destroys the host in the middle of its Update. The line 'update returns' can only follow if
  // the Lua state lives until that call has ended.
  Run(R"(function nextUpdate()
    local host = KvGameMain.GetInstance()
    Engine.Object.DestroyImmediate(host.sceneObject)
    assert(KvGameMain.GetInstance() == nil and not pcall(host.Delay, host, 1, print))
  end)");
  // `nextUpdate` stays set, so another Update would fail on the missing host.
  Step(3);
  EXPECT_EQ(log.Count("torn down"), 1);
  EXPECT_EQ(log.Count("update returns"), 1);

  Restart();
  EXPECT_EQ(KvGameMain::GetInstance()->GetLuaStage(), KvGameMain::LuaStage::Running);
}

TEST_F(HostRestart, AScriptMayDestroyTheHostFromInsideMain) {
  // The host is gone before main hands its table back, so the Update in it must not be called.
  Open(R"(function main()
    Engine.Object.DestroyImmediate(KvGameMain.GetInstance())
    return { Update = function() error('the state is closed') end }
  end)");
  StepUntil([] { return !KvGameMain::GetInstance(); });
  Step(3);
}

TEST_F(HostRestart, AScriptMayAddASecondHostFromInsideUpdate) {
  Boot(kMain);
  Run(R"(function nextUpdate()
    Engine.Object.Instantiate(Engine.SceneObject.Find('bg_cavas'))
    Engine.SceneObject('Second'):AddComponent(KvGameMain)
  end)");
  StepUntil([&] { return log.Count("KvMain start lua/main") == 2; });
  EXPECT_EQ(log.Count("torn down"), 1);
  EXPECT_EQ(log.Count("update returns"), 1);
  EXPECT_EQ(Eval<std::string>("KvGameMain.GetInstance().name"), "Second");
}

TEST_F(HostRestart, ASecondHostOnTheOldHostsObjectGoesWithIt) {
  Boot(kMain);
  Run("function nextUpdate() KvGameMain.GetInstance().sceneObject:AddComponent(KvGameMain) end");
  // Both hosts sit on one object, so the end of the old one leaves no host at all.
  Step(3);
  EXPECT_EQ(log.Count("torn down"), 1);
  EXPECT_THAT(ObjectTable::FindAll(KvGameMain::kType), IsEmpty());
}

TEST_F(HostRestart, TwoHundredRestartsLeakNothingAndCallNoClosedState) {
  // Leaves callbacks behind at every start, each an error if it runs. Delays of 1e4 seconds keep
  // the timers from falling due before the restart. The global `event` and its listener refer to
  // each other through the Lua state, a cycle that must not keep the event alive.
  Boot(R"(
    local function stale() error('called after its restart') end
    function main()
      local host = KvGameMain.GetInstance()
      host:Delay(1e4, stale)
      host:DelayX(1e4, stale)
      KvGameMain.RegisterPauseAndResumeFunc(host, stale, stale)
      Script.Timer.After(1e4, stale)
      Script.Routine.Start(function() Script.Routine.WaitSeconds(1e4) stale() end)
      event = KvCommonEvent()
      event:AddListener(function() event:Invoke(1); stale() end)
      held = KvDynamicObject()
      Engine.SceneObject('Actor'):AddComponent(LuaScript):SetLuaObject({}, nil, nil, function() end)
      return {}
    end)");
  // Registered in the first state only, so each restart in the loop meets callbacks whose state is
  // already closed or about to be.
  Run(R"(
    CallLuaFunc.RegAllLuaFunc(function() error('called after its restart') end)
    local survivor = Engine.SceneObject('Survivor')
    Engine.Object.SurviveSceneLoads(survivor)
    local function tick() print('survivor ticks') end
    survivor:AddComponent(LuaScript):SetLuaObject({}, nil, tick, tick, tick, tick))");
  const auto firstEvent = Eval<std::shared_ptr<KvCommonEvent>>("event");
  const std::size_t objects = ObjectTable::LiveCount();

  for (int i = 0; i < 200; ++i) {
    const std::weak_ptr<KvCommonEvent> event = Eval<std::shared_ptr<KvCommonEvent>>("event");
    Restart();
    firstEvent->Invoke(ScriptValue(1));
    CallLuaFunc::Call({"text"});
    // `firstEvent` keeps the first event alive, so expired() is false at i = 0. From i = 1 on,
    // nothing may hold the event once its state is closed.
    ASSERT_EQ(event.expired(), i > 0);
    ASSERT_EQ(ObjectTable::LiveCount(), objects);
  }
  EXPECT_EQ(log.Count("survivor ticks"), 0);
}

}  // namespace
}  // namespace kv

/*
 * Brings up a small game with the KvGameMain host in its start scene and follows the host from its
 * first frame through the script's main to a restart. Scene files, the SDK tag and the fake
 * Android answers are written before Open or Boot, because the start reads them. Open leaves the
 * host at NotStarted, while Boot returns once main has run or failed. Step, StepUntil and Advance
 * then move the frames, and the results are read from the log, the Lua stage and script globals.
 */
#include "host/core/kv_game_main.h"

#include "engine/device/android/android_bridge.h"
#include "engine/device/screen.h"
#include "engine/scene/frame_loop.h"
#include "host/platform/kv_android_receiver.h"
#include "host/platform/kv_android_sender.h"
#include "support/fake_android.h"
#include "support/game.h"

namespace kv {
namespace {

using testing::AllOf;
using testing::StartsWith;
using LuaStage = KvGameMain::LuaStage;

// Needs a living host, since GetInstance() is null when the start was given up, as it is without
// the canvas.
LuaStage CurrentStage() { return KvGameMain::GetInstance()->GetLuaStage(); }

class Host : public Game {};

TEST_F(Host, FirstStartHandsOffTheSplashSetsTheScreenAndRunsMain) {
  Open("function main() print('in main') return {} end");
  SceneObject& notice =
      SceneObject::Find("bg_cavas")->GetTransform().Find("Panel/bg_notice")->GetSceneObject();
  // Switched on by hand, so that finding it off after one frame proves that the host hid it.
  notice.SetActive(true);
  EXPECT_EQ(CurrentStage(), LuaStage::NotStarted);
  EXPECT_EQ(KvGameMain::MovieAndSplashStage, 0);

  Step();
  EXPECT_EQ(KvGameMain::MovieAndSplashStage, 2);
  EXPECT_FALSE(notice.IsActiveSelf());
  EXPECT_FALSE(Screen::autorotateToPortrait || Screen::autorotateToPortraitUpsideDown);
  EXPECT_EQ(Screen::sleepTimeout, -1);

  // Main runs some frames after the splash is handed off. ElementsAre compares the whole log, so
  // one extra or reordered line fails the test.
  StepUntil([] { return CurrentStage() == LuaStage::Running; });
  EXPECT_THAT(log.Lines(),
              ElementsAre("KvMain Awake", "Starting KvGameMain movie", StartsWith("KvMain init "),
                          "KvMain start lua/main", "in main"));
}

TEST_F(Host, ForwardsTheLoopToTheFunctionsThatMainReturned) {
  Boot(R"(
    calls = ''
    local function note(letter)
      return function(...) calls = calls .. letter .. ('?'):rep(select('#', ...)) end
    end
    game = { Update = note 'U', LateUpdate = note 'L', FixedUpdate = note 'F' }
    function main() return game end)");
  // Update is taken out of the table after the start, yet U is still expected: the host keeps the
  // functions it found when main returned. The tiny fixed step gives at least one F in a frame. A
  // question mark would stand for each argument passed, and the pattern allows none.
  Run("calls = ''; game.Update = nil; Engine.Time.fixedDeltaTime = 0.001");
  Step(2);
  EXPECT_THAT(Eval<std::string>("calls"), testing::MatchesRegex("F+ULF+UL"));
}

TEST_F(Host, AnErrorInUpdateNamesItsLineAndStopsNothing) {
  Boot(R"(function main() return {
    Update = function() if broken then error('boom') end end,
    LateUpdate = function() late = (late or 0) + 1 end } end)");
  // Set after Boot, so that the frames of the start raise nothing and the two steps give exactly
  // two reports. LateUpdate counts to 2 because an error in Update does not keep it from running.
  Run("broken, late = true, 0");
  Step(2);
  EXPECT_EQ(Eval<int>("late"), 2);
  const auto report = HasSubstr("resources/lua/main.lua:2: boom");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(report, report));
}

struct BrokenMain {
  const char* name;
  const char* script;
  const char* complaint;
};

// PrintToStringParamName builds the test names from this output, so the names must be unique and
// hold nothing but letters, digits and underscores.
void PrintTo(const BrokenMain& main, std::ostream* out) { *out << main.name; }

class HostWithBrokenMain : public Game, public testing::WithParamInterface<BrokenMain> {};

TEST_P(HostWithBrokenMain, LogsOneErrorThatNamesTheFile) {
  Boot(GetParam().script);
  // Three more frames would show a host that tries main again, as the log may hold a single error.
  Step(3);
  EXPECT_EQ(CurrentStage(), LuaStage::Failed);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("resources/lua/main.lua"),
                                                  HasSubstr(GetParam().complaint))));
}

// One row for each way to fail: the file does not compile, main raises, main is absent, main
// returns nothing, or main returns something other than a table.
const BrokenMain kBrokenMains[] = {
    {"SyntaxError", "function main(", "expected"},
    {"Raises", "function main() error('boom') end", "boom"},
    {"NoMain", "x = 1",
     "NullReferenceError: resources/lua/main.lua: there is no global function main"},
    {"ReturnsNothing", "function main() end", "or it returned nothing"},
    {"ReturnsNumber", "function main() return 5 end", "InvalidCastError"},
};
INSTANTIATE_TEST_SUITE_P(, HostWithBrokenMain, testing::ValuesIn(kBrokenMains),
                         testing::PrintToStringParamName());

TEST_F(Host, AKeyThatIsNoFunctionKeepsTheEarlierKeysAndDropsTheLaterOnes) {
  // Lua tables have no order, so earlier and later mean the order in which the host looks the keys
  // up. OnDestroy is taken before the number under Update fails the cast, and LateUpdate is not
  // reached. The stage is Failed, yet destroying the host still calls the OnDestroy it holds.
  Boot(R"(function main() return {
    OnDestroy = function() print('destroyed') end,
    Update = 5,
    LateUpdate = function() print('late') end } end)");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("InvalidCastError"), HasSubstr("\"Update\""))));
  EXPECT_EQ(CurrentStage(), LuaStage::Failed);
  Step(2);
  KvGameMain::GetInstance()->DestroyImmediate();
  EXPECT_EQ(log.Count("late"), 0);
  EXPECT_EQ(log.Count("destroyed"), 1);
}

TEST_F(Host, WithoutTheCanvasItNeverStarts) {
  // The scene is replaced before Open loads it, and its one object carries the host without a
  // canvas beside it.
  folder.Write("scenes/start.scene",
               R"({"objects": [{"name": "Main", "components": [{"type": "KvGameMain"}]}]})");
  Open();
  Step(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("bg_cavas")));
  EXPECT_EQ(KvGameMain::GetInstance(), nullptr);
  EXPECT_EQ(log.Count("KvMain init"), 0);
}

TEST_F(Host, DelaysWaitForGameTimeAndNeverFireInsideTheCall) {
  // At half speed 0.5 of game time takes 1 second of real time. After 0.9 seconds the game has
  // moved 0.45, so the delay of 0 has fired but not the two of 0.5. Another 0.2 seconds bring it
  // to 0.55, and both fire in the order they were asked for. The function given to HideSplash has
  // already run when the script returns, and nil is accepted by all three.
  Run(R"(
    local host = KvGameMain.GetInstance()
    fired = ''
    Engine.Time.timeScale = 0.5
    host:Delay(0.5, function() fired = fired .. 'a' end)
    host:DelayX(0.5, function() fired = fired .. 'b' end)
    host:Delay(0, function() fired = fired .. '0' end)
    host:Delay(0.1, nil)
    host:DelayX(0.1, nil)
    host:HideSplash(nil)
    host:HideSplash(function() fired = fired .. 's' end))");
  EXPECT_EQ(Eval<std::string>("fired"), "s");
  Advance(0.9s);
  EXPECT_EQ(Eval<std::string>("fired"), "s0");
  Advance(0.2s);
  EXPECT_EQ(Eval<std::string>("fired"), "s0ab");
}

TEST_F(Host, PauseAndResumeAreLoggedOnlyWhenAFunctionIsRegistered) {
  Boot();
  // Leaves out the lines of the start. The first pause and resume come before the registration and
  // must add nothing after this point.
  const std::size_t start = log.Lines().size();
  FrameLoop::SetPaused(true);
  FrameLoop::SetPaused(false);
  Run(R"(KvGameMain.RegisterPauseAndResumeFunc(KvGameMain.GetInstance(),
           function() print('paused') end, function() print('resumed') end))");
  FrameLoop::SetPaused(true);
  FrameLoop::SetPaused(false);
  EXPECT_THAT(std::span(log.Lines()).subspan(start),
              ElementsAre("onPause.call()", "paused", "onResume.call()", "resumed"));
}

TEST_F(Host, CollectingGarbageFreesWhatOnlyScriptsHeld) {
  // The automatic collector is stopped first, or it might free the dropped object before the count
  // is taken.
  Run("collectgarbage('stop'); KvDynamicObject()");
  const std::size_t before = ObjectTable::LiveCount();
  Run("KvGameMain.GC_Collect()");
  EXPECT_EQ(ObjectTable::LiveCount(), before - 1);
}

TEST_F(Host, HidesTheSplashOnAndroidHalfASecondAfterTheStartAndOnlyOnce) {
  FakeAndroid& android = FakeAndroid::Install();
  // The answer has to be ready before the host starts, since the start itself sets the call going.
  android.Return(KvSDK::KvAndroidSender::kReceiverClass, "HideSplash", {});
  Open();
  Step();
  EXPECT_EQ(KvGameMain::MovieAndSplashStage, 2);
  // 0.45 seconds fall short of the half second and the next 0.1 pass it. The wait is counted from
  // the start, not from the moment main runs.
  Advance(0.45s);
  EXPECT_THAT(android.CallsOf("HideSplash"), IsEmpty());
  Advance(0.1s);
  ASSERT_EQ(android.CallsOf("HideSplash").size(), 1);
  EXPECT_THAT(android.CallsOf("HideSplash")[0].args, IsEmpty());

  StepUntil([] { return CurrentStage() == LuaStage::Running; });
  Restart();
  Advance(1s);
  EXPECT_EQ(android.CallsOf("HideSplash").size(), 1);
}

// What the Android side says to the receiver of the start scene.
void CallFromAndroid(const std::string& actionName) {
  // Calls the receiver directly, so the action has been handled when this returns, unlike a
  // message that waits for the next frame.
  SceneObject::Find(KvSDK::KvAndroidReceiver::kObjectName)
      ->GetComponent<KvSDK::KvAndroidReceiver>()
      ->CalledFromAndroidTwo(actionName);
}

// The publisher's SDK says it once a run, as a message that arrives when the next frame begins.
void SdkInited() {
  SendAndroidMessage(std::string(KvSDK::KvAndroidReceiver::kObjectName), "CalledFromAndroidTwo",
                     "onJavaSdkInited");
}

TEST_F(Host, WaitsForThePublisherSdkOnceARun) {
  folder.Write("resources/config/sdk_tag.txt", "brenhal");
  Open();
  Step(10);
  EXPECT_EQ(log.Count("start wait for java sdk"), 1);
  EXPECT_EQ(CurrentStage(), LuaStage::NotStarted);

  SdkInited();
  // The message is only queued here, so the stage cannot have changed before a frame begins.
  EXPECT_EQ(CurrentStage(), LuaStage::NotStarted);
  StepUntil([] { return CurrentStage() == LuaStage::Running; });
  // A repeated message is logged again but must not start the scripts a second time.
  SdkInited();
  Step();
  EXPECT_EQ(log.Count("onJavaSdkInited"), 2);
  EXPECT_EQ(log.Count("KvMain init"), 1);

  Restart();
  EXPECT_EQ(CurrentStage(), LuaStage::Running);
  EXPECT_EQ(log.Count("start wait for java sdk"), 1);
  EXPECT_EQ(log.Count("mutiple KvAndroidReceiver"), 0);  // the old one went with the old host
  // The restarted host has already run without waiting, so a late message must leave the count at
  // one start for each of the two hosts.
  SdkInited();
  Step();
  EXPECT_EQ(log.Count("KvMain init"), 2);

  // This still answers true after the wait is over, so it cannot be used to ask whether the host
  // is waiting now.
  EXPECT_TRUE(Eval<bool>("KvGameMain.GetInstance():GetNeedWaitForSdkInit()"));
  EXPECT_EQ(log.Count("cannot AddAndroidCallback, have same nameonJavaSdkInited"), 1);
}

TEST_F(Host, TakesTheWordThatTheExpansionFileIsThere) {
  Open();
  int downloaded = 0;
  KvGameMain::GetInstance()->addObbCallBack([&] { ++downloaded; });
  CallFromAndroid("onDownLoadFinished");
  EXPECT_EQ(downloaded, 1);
}

TEST_F(Host, TheSdkTagIsComparedWhole) {
  // The line break stays part of the tag, which then no longer equals the one that makes the host
  // wait.
  folder.Write("resources/config/sdk_tag.txt", "brenhal\n");
  EXPECT_EQ(Eval<std::string>("KvGameMain.GetInstance():GetSdkTag()"), "brenhal\n");
  EXPECT_EQ(log.Count("start wait for java sdk"), 0);
}

}  // namespace
}  // namespace kv

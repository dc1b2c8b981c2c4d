// The real executable in a real window.
#include <chrono>
#include <csignal>

#include "engine/assets/image.h"
#include "engine/base/files.h"
#include "support/kvhost.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Each test has a virtual display of its own, held by the fixture so that it outlives the host
// processes that the test body starts.
class KvhostWindow : public Kvhost {
 protected:
  // The name in game.json becomes the window's title, by which AwaitWindow finds it.
  void WriteGame(const std::string& main) const {
    Write("game.json", R"({"name": "Little Game"})");
    Write(kMain, main);
  }
  std::string AwaitWindow() const { return display.AwaitWindow("Little Game"); }

  VirtualDisplay display;
};

TEST_F(KvhostWindow, SamplePlaysWithoutErrors) {
  PackSample();
  const ProcessResult run = Launch({"--size", "320x180", "--frames", "90"}).Finish();
  ExpectEnd(run, 0);
  // A logged error can leave the status at 0, as it does for a game that draws without GL, so the
  // output is searched too.
  EXPECT_THAT(run.output, Not(HasSubstr("error: ")));
}

TEST_F(KvhostWindow, TheMouseClicksTheSamplesButtonsAndDragsItsCamera) {
  PackSample();
  // Keeps the camera from swinging by itself, and tells its yaw whenever that changes.
  Write(kMain, ReadFile(GamePath() / kMain) + R"(
    local sampleMain = main
    function main()
      local game, yaw = sampleMain()
      KwCamera.SetCameraMode(1)
      KwCamera.SetByCdoR(1000, 0, 0)
      Script.Timer.Every(0, function()
        if yaw ~= KwCamera.GetEulerX() then print(("yaw %.0f"):format(KwCamera.GetEulerX())) end
        yaw = KwCamera.GetEulerX()
        if Engine.Input.touchCount > 0 then print("touched") end
      end)
      Script.Timer.After(0.1, function() print("ready") end)
      return game
    end)");
  Process host = Launch({"--size", "320x180"});
  const std::string window = display.AwaitWindow("Meadow");
  host.AwaitOutput("ready");

  // Window pixels count from the top left. The move below waits until the script has seen the
  // touch, so that the press and the drag do not fall into the same frame.
  display.Xdotool({"mousemove", "--window", window, "200", "60", "mousedown", "1"});
  host.AwaitOutput("touched");
  display.Xdotool({"mousemove", "--window", window, "280", "60"});
  host.AwaitOutput("yaw 20");  // a quarter of a degree for each pixel
  // The window is a quarter of the 1280x720 reference screen, so pixel (295, 155) is the point
  // (1180, 100) from the lower left corner: 295 * 4 and (180 - 155) * 4.
  display.Xdotool({"mouseup", "1", "mousemove", "--window", window, "295", "155", "click", "1"});
  host.AwaitOutput("Sowed");
  display.Xdotool({"mousemove", "--window", window, "230", "155", "click", "1"});
  host.AwaitOutput("Saved the photo");

  display.ClickCloseButton(window);
  const ProcessResult run = host.Finish();
  ExpectEnd(run, 0);
  EXPECT_THAT(run.output, Not(HasSubstr("error: ")));
}

TEST_F(KvhostWindow, ShowsWhatIsDrawnAlsoAfterResizingAndSavesIt) {
  // Lua works out both right-hand values before it assigns, so the new size is compared with that
  // of the frame before. A change sets age to 0, and the line is printed in the sixth frame in a
  // row of one size. Green needs a width above 100, so red means the first size and yellow the
  // second.
  WriteGame(R"(function main()
                 local camera = Engine.SceneObject("Eye"):AddComponent(Engine.Camera)
                 local Screen, size, age = Engine.Screen
                 return { Update = function()
                   local now = Screen.width .. "x" .. Screen.height
                   size, age = now, now == size and age + 1 or 0
                   camera.backgroundColor = Engine.Color(1, Screen.width > 100 and 1 or 0, 0, 1)
                   if age == 5 then print("showing " .. size) end
                 end }
               end)");
  const auto file = folder.Path() / "frame.png";
  Process host = Launch({"--size", "100x80", "--screenshot", file});
  const std::string window = AwaitWindow();
  host.AwaitOutput("showing 100x80");
  EXPECT_EQ(display.PixelAt(window, 99, 79), Color(1, 0, 0, 1));

  display.Xdotool({"windowsize", window, "300", "200"});
  host.AwaitOutput("showing 300x200");
  // Both corners lie outside the old 100x80 area, so a picture still drawn at the old size would
  // miss them.
  EXPECT_EQ(display.PixelAt(window, 299, 0), Color(1, 1, 0, 1));
  EXPECT_EQ(display.PixelAt(window, 0, 199), Color(1, 1, 0, 1));

  display.ClickCloseButton(window);
  ExpectEnd(host.Finish(), 0);
  const Image saved = DecodeImage(AsBytes(ReadFile(file)));
  EXPECT_EQ(saved.width, 300);
  EXPECT_EQ(saved.GetPixel(299, 199), Color(1, 1, 0, 1));
}

TEST_F(KvhostWindow, ClosingAndTerminationRunTheTearDownEvenWhileMinimised) {
  WriteGame(R"(function main()
                 KvGameMain.RegisterPauseAndResumeFunc(KvGameMain.GetInstance(),
                                                       function() print("paused") end, print)
                 print("playing")
                 return { OnDestroy = function() print("torn down") end }
               end)");
  for (const bool byButton : {true, false}) {
    Process host = Launch({});
    host.AwaitOutput("playing");
    const std::string window = AwaitWindow();
    display.Xdotool({"windowunmap", window});
    // Only once the pause is reported is the host told to end, so the tear-down has to start from
    // the paused state, by either way of ending.
    host.AwaitOutput("paused");

    byButton ? display.ClickCloseButton(window) : host.Signal(SIGTERM);
    ExpectEnd(host.Finish(), 0, {"torn down"});
  }
}

TEST_F(KvhostWindow, NoFramesRunBetweenPauseAndResume) {
  WriteGame(R"(function main()
                 local Time, pausedAt, resumed = Engine.Time
                 KvGameMain.RegisterPauseAndResumeFunc(KvGameMain.GetInstance(),
                   function() pausedAt = Time.frameCount print("paused") end,
                   function() print(Time.frameCount - pausedAt .. " frames") resumed = true end)
                 print("playing")
                 return { Update = function() if resumed then Engine.Application.Quit(3) end end }
               end)");
  Process host = Launch({});
  host.AwaitOutput("playing");
  const std::string window = AwaitWindow();

  display.Xdotool({"windowunmap", window});
  host.AwaitOutput("paused");
  display.Xdotool({"windowmap", window});

  // The newline keeps a count such as 10 frames from matching. Status 3 comes from an Update after
  // the resume, so it also shows that frames run again.
  ExpectEnd(host.Finish(), 3, {"\n0 frames"});
}

TEST_F(KvhostWindow, FramesArePacedAndTakeRealTime) {
  // The variable stalled goes from nil to true to false: the first update spins for 0.1 s, the
  // second must find that in its deltaTime, and later ones do neither. The wait has to be a busy
  // one, as os.clock counts processor time.
  WriteGame(R"(function main()
                 local stalled
                 return { Update = function()
                   if stalled and Engine.Time.deltaTime >= 0.05 then print("stall was felt") end
                   local done = os.clock() + 0.1
                   while stalled == nil and os.clock() < done do end
                   stalled = stalled == nil
                 end }
               end)");
  const auto start = std::chrono::steady_clock::now();
  ExpectEnd(Launch({"--frames", "61"}).Finish(), 0, {"stall was felt"});
  // 61 frames have 60 gaps between them, which make a second at 60 frames a second. Starting the
  // process only adds to the time.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(KvhostWindow, OnlyAGameThatDrawsMissesGlAndIsToldOnce) {
  HideGlDrivers();
  for (const Words& options : {Words{"--frames", "5"}, Words{"--frames", "5", "--headless"}}) {
    WriteGame(kEmptyMain);
    const ProcessResult empty = Launch(options).Finish();
    ExpectEnd(empty, 0);
    EXPECT_EQ(Complaints(empty), "");

    WriteGame(
        "function main() Engine.SceneObject('Eye'):AddComponent(Engine.Camera) return {} end");
    const ProcessResult drawing = Launch(options).Finish();
    ExpectEnd(drawing, 0);
    // The pattern has to match all of the complaints, so a line for each of the 5 frames would
    // fail.
    EXPECT_THAT(Complaints(drawing),
                MatchesRegex("error: cannot draw without OpenGL ES 3.0[^\n]+\n"));
  }
}

}  // namespace
}  // namespace kv

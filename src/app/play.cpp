#include "app/play.h"

#include "app/interrupt.h"
#include "app/screenshot.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/window.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/frame_loop.h"
#include "host/core/kv_game_main.h"

namespace kv {
namespace {

using LuaStage = KvGameMain::LuaStage;

constexpr int kFramesPerSecond = 60;
// What a failed script had already set going may still quit or restart the game.
constexpr int kFramesAfterFailure = 10 * kFramesPerSecond;
constexpr int kScriptsNeverStarted = 1;
constexpr int kNoScreenshot = 2;

// Without a host no script can ever run, which is as bad as a main script that failed.
LuaStage CurrentStage() {
  const KvGameMain* host = KvGameMain::GetInstance();
  return host ? host->GetLuaStage() : LuaStage::Failed;
}

// How many frames registration takes depends on thread timing, and the one in which it completes
// has already had its turn to call Update. Leaving both out makes N frames give N Updates.
bool IsSetUpFrame(LuaStage before, LuaStage after) {
  return after == LuaStage::Registering ||
         (before == LuaStage::Registering && after == LuaStage::Running);
}

bool IsAskedToEnd() {
  return Application::ExitCode() || WasInterrupted() || Window::WasAskedToClose();
}

void StepHeadless() {
  // Unpaced frames would outrun the workers, and a load would take minutes of game time.
  Workers::WaitUntilIdle();
  FrameLoop::Step(1.0 / kFramesPerSecond);
}

// No frames run in the background, as on a phone.
void StepInWindow(FramePacer& pacer) {
  do {
    pacer.AwaitTurn();
    Window::HandleEvents();
    if (IsAskedToEnd()) return;
  } while (Window::IsInBackground());

  FrameLoop::Step(pacer.Lap());
  Guarded(Gpu::Present);
}

// Steps frames until there is a reason to stop, and answers whether the scripts ran.
bool RunFrames(std::optional<std::int64_t> limit) {
  bool scriptsRan = false;
  std::int64_t played = 0;
  std::int64_t failedFor = 0;
  FramePacer pacer;
  while (!IsAskedToEnd() && played != limit) {
    const LuaStage before = CurrentStage();
    Window::IsOpen() ? StepInWindow(pacer) : StepHeadless();
    const LuaStage after = CurrentStage();

    if (!IsSetUpFrame(before, after)) ++played;
    if (after == LuaStage::Running) scriptsRan = true;
    failedFor = after == LuaStage::Failed ? failedFor + 1 : 0;
    if (!limit && failedFor > kFramesAfterFailure) return false;
  }
  return scriptsRan;
}

int GameStatus(bool scriptsRan) {
  if (const auto code = Application::ExitCode()) return *code;
  if (scriptsRan) return 0;
  Log::Error("the game's scripts are not running");
  return kScriptsNeverStarted;
}

}  // namespace

int Play(const Options& options) {
  const bool scriptsRan = RunFrames(options.frames);
  const bool screenshotFailed = !options.screenshot.empty() && !SaveScreenshot(options.screenshot);
  FrameLoop::ShutDown();

  const int status = GameStatus(scriptsRan);
  return status == 0 && screenshotFailed ? kNoScreenshot : status;
}

}  // namespace kv

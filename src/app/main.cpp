// kvhost: opens the game that the command line names, and plays it.
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

#include "app/interrupt.h"
#include "app/options.h"
#include "app/play.h"
#include "bindings/bind_lists.h"
#include "engine/assets/game_folder.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/device/android/jni_bridge.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace kv {
namespace {

constexpr int kCannotStart = 2;

void OpenScreen(const Options& options) {
  Screen::SetSize(options.size.width, options.size.height);
  if (!options.headless) Window::Open(Application::productName);
}

void OpenGame(const Options& options) {
  if (!options.classPath.empty()) {
    AndroidBridge::Install(std::make_unique<JniAndroidBridge>(JvmSettings{options.classPath}));
  }
  OfferBindLists();
  const GameFolder folder = OpenGameFolder(options.game, options.data);
  OpenScreen(options);
  Scenes::LoadNow(folder.startScene);
}

int Run(int argc, const char* const* argv) {
  // We report a missing driver in one line. This is set here because no other thread runs yet.
  setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
  CatchInterrupts();
  std::optional<Options> options;
  try {
    options = ParseOptions(argc, argv);
    if (!options) return 0;
    OpenGame(*options);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    FrameLoop::ShutDown();
    return kCannotStart;
  }
  return Play(*options);
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) { return kv::Run(argc, argv); }

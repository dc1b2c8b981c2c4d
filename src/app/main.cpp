// kvhost: opens the game that the command line names, and plays it.
#include <exception>
#include <optional>

#include "app/interrupt.h"
#include "app/options.h"
#include "app/play.h"
#include "bindings/bind_lists.h"
#include "engine/assets/game_folder.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/device/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace kv {
namespace {

constexpr int kCannotStart = 2;

void OpenScreen(const Options& options) {
  if (!options.headless) {
    throw Error(ErrorKind::NotSupported, "kvhost cannot open a window yet: give --headless");
  }
  if (!options.screenshot.empty()) {
    throw Error(ErrorKind::NotSupported, "--screenshot: kvhost cannot draw yet");
  }
  Screen::SetSize(options.size.width, options.size.height);
}

void OpenGame(const Options& options) {
  OfferBindLists();
  const GameFolder folder = OpenGameFolder(options.game, options.data);
  OpenScreen(options);
  Scenes::LoadNow(folder.startScene);
}

int Run(int argc, const char* const* argv) {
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
  return Play(options->frames);
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) { return kv::Run(argc, argv); }

#include "engine/device/frame_pacer.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/device/gl_context.h"
#include "engine/device/window.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

constexpr int kRateWithoutVsync = 60;

// Some drivers accept vsync and never wait, so there is always a limit. With vsync it lies just
// above the display's rate, where it does not hold back a driver that does wait.
int MostFramesPerSecond() {
  if (!GlContext::Exists() || SDL_GL_GetSwapInterval() == 0) return kRateWithoutVsync;
  SDL_DisplayMode mode = {};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Window::Native()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate + 1 : kRateWithoutVsync;
}

}  // namespace

void FramePacer::AwaitTurn() {
  // Counting from the last turn cancels oversleeping; a late frame is not made up for.
  turn_ = std::max(turn_ + Clock::duration(1s) / MostFramesPerSecond(), Clock::now());
  std::this_thread::sleep_until(turn_);
}

double FramePacer::Lap() {
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double>(now - std::exchange(lapStart_, now)).count();
}

}  // namespace kv

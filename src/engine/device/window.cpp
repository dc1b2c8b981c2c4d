#include "engine/device/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/error.h"
#include "engine/device/gl_context.h"
#include "engine/device/input.h"
#include "engine/device/key_events.h"
#include "engine/device/pointer_events.h"
#include "engine/device/screen.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

// Without a display SDL falls back on one of these, and the game would play unseen.
constexpr std::array<std::string_view, 3> kBlindDrivers = {"offscreen", "dummy", "evdev"};

SDL_Window* window = nullptr;
bool isInBackground = false;
bool wasAskedToClose = false;

bool ShowsAnything(std::string_view driver) {
  return std::ranges::find(kBlindDrivers, driver) == kBlindDrivers.end();
}

// Where there is no session's folder to look in, trying Wayland only prints a complaint.
std::string DriversWorthTrying() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
    drivers.append(driver).push_back(',');
  }
  return drivers;
}

void ConnectToDisplay() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversWorthTrying().c_str());
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // the same drivers as without a window
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");   // or PaintBlack would make a context
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");  // compositions longer than 32 bytes
  if (SDL_Init(SDL_INIT_VIDEO) == 0 && ShowsAnything(SDL_GetCurrentVideoDriver())) return;
  SDL_Quit();
  throw Error(ErrorKind::NotSupported, "there is no display for a window: give --headless");
}

SDL_Window* Create(const std::string& title, Uint32 flags) {
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                          Screen::Width(), Screen::Height(), SDL_WINDOW_RESIZABLE | flags);
}

void FitScreenToWindow() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  if (width > 0 && height > 0) Screen::SetSize(width, height);
}

// A window that nothing draws into would keep showing what lay behind it.
void PaintBlack() {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(window);
}

void SetInBackground(bool inBackground) {
  isInBackground = inBackground;
  if (inBackground) CancelTouches();
  FrameLoop::SetPaused(inBackground);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreenToWindow();
    case SDL_WINDOWEVENT_MINIMIZED: return SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetInBackground(false);
    case SDL_WINDOWEVENT_LEAVE: return Input::QueueMouseMove(std::nullopt);
    case SDL_WINDOWEVENT_EXPOSED:
      if (!GlContext::Exists()) PaintBlack();
  }
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return SetInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
    case SDL_QUIT:
    case SDL_APP_TERMINATING: wasAskedToClose = true; return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: return HandleKeyEvent(event);
    default: return HandlePointerEvent(event);
  }
}

// A time-out in seconds is the system's business, so it counts as the system's setting.
void FollowSleepTimeout() {
  if (Screen::sleepTimeout == Screen::kNeverSleep && !isInBackground) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace

void Window::Open(const std::string& title) {
  ConnectToDisplay();
  GlContext::DescribeToWindow();
  window = Create(title, SDL_WINDOW_OPENGL);
  // A game that draws nothing needs no GL, and one that does is told when it asks for the context.
  if (!window) window = Create(title, 0);
  if (!window) throw Error(ErrorKind::NotSupported, "cannot open a window: {}", SDL_GetError());
  FitScreenToWindow();
}

bool Window::IsOpen() { return window != nullptr; }

void Window::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
  FollowSleepTimeout();
}

bool Window::IsInBackground() { return isInBackground; }
bool Window::WasAskedToClose() { return wasAskedToClose; }
SDL_Window* Window::Native() { return window; }

}  // namespace kv

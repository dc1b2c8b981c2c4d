/*
 * Runs Xvfb as a child and points DISPLAY at it, so that programs started afterwards open their
 * windows there. Typing and searching go through xdotool, each call a process of its own. Closing
 * a window, reading a pixel and mapping keys talk to the server through Xlib, over a connection
 * that lasts for one call.
 */
#include "support/virtual_display.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/guarded.h"

// Last, because its macros take plain words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kv {
namespace {

auto Connect() {
  // A null name means the display in DISPLAY, which the constructor has set.
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) throw Error(ErrorKind::Io, "the virtual display does not answer");
  return display;
}

}  // namespace

// The server picks a free display, and prints its number on a line of its own when it is ready.
VirtualDisplay::VirtualDisplay()
    : server_({"sh", "-c",
               "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null"}) {
  // This also unsets DISPLAY, so it has to come before the new value is set.
  HideDisplays();
  // The line break shows that the number is complete. "99" and a break give the display ":99".
  const int number = std::stoi(server_.AwaitOutput("\n"));
  setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
}

// Killed outright, the server would leave its socket behind.
VirtualDisplay::~VirtualDisplay() {
  server_.Signal(SIGTERM);
  Guarded([&] { server_.Finish(); });
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  ProcessResult run = Process(arguments).Finish();
  if (run.status != 0) throw Error(ErrorKind::Io, "xdotool failed: {}", run.output);
  if (run.output.ends_with('\n')) run.output.pop_back();
  return run.output;
}

std::string VirtualDisplay::AwaitWindow(const std::string& title) const {
  // xdotool takes the name as a regular expression. The anchors keep "Game" from matching "Game
  // 2".
  return Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
}

// This is the message that a window manager sends. xdotool can only destroy a window.
void VirtualDisplay::ClickCloseButton(const std::string& window) const {
  const auto display = Connect();
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
  // With an empty mask the event goes to the client that created the window. Closing the
  // connection on return flushes it.
  XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

Color VirtualDisplay::PixelAt(const std::string& window, int x, int y) const {
  const auto display = Connect();
  XImage* image = XGetImage(display.get(), std::stoul(window), x, y, 1, 1, AllPlanes, ZPixmap);
  const unsigned long rgb = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // A pixel of 0xFF8000 gives red 1, green 128/255 and blue 0.
  const auto channel = [&](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 0xFF; };
  return {channel(16), channel(8), channel(0), 1};
}

void VirtualDisplay::MapCharacters(std::u32string_view characters) const {
  const auto display = Connect();
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display.get(), &first, &last);
  int perKey = 0;
  KeySym* map = XGetKeyboardMapping(display.get(), first, last - first + 1, &perKey);
  const auto isSpare = [&](int keycode) {
    // The map holds perKey symbols for each keycode in turn. With first 8 and perKey 7, keycode 10
    // starts at entry 14.
    const KeySym* symbols = map + (keycode - first) * perKey;
    return std::all_of(symbols, symbols + perKey, [](KeySym symbol) { return symbol == NoSymbol; });
  };
  // Searches downwards and does not go back, so each character gets a key of its own.
  int keycode = last;
  for (const char32_t character : characters) {
    while (keycode >= first && !isSpare(keycode)) --keycode;
    if (keycode < first) throw Error(ErrorKind::Io, "the virtual display has no spare key");
    KeySym symbol = 0x01000000 | character;  // X's symbol for a Unicode character
    // The step down matters: map was read before the change and would still show this key as
    // spare.
    XChangeKeyboardMapping(display.get(), keycode--, 1, &symbol, 1);
  }
  XFree(map);
  // Returns once the server has handled the changes, so that a program started next sees them.
  XSync(display.get(), False);
}

void HideDisplays() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
    unsetenv(name);
  }
}

void HideGlDrivers() { setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "", 1); }

}  // namespace kv

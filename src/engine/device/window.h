// The game's one window, which shows the screen and hears what the user and the system do to it.
#pragma once

#include <string>

struct SDL_Window;

namespace kv {

class Window {
 public:
  // Opens it at Screen's size; from then on Screen follows the window. It stays until the process
  // ends. Throws when there is no display.
  static void Open(const std::string& title);
  static bool IsOpen();

  // Between frames: resizes Screen, pauses and resumes the frame loop, and lets the screen saver
  // follow Screen::sleepTimeout.
  static void HandleEvents();
  static bool IsInBackground();  // minimised, or on a phone no longer the app in front
  static bool WasAskedToClose();

  // For the other files of this folder; null when none is open.
  static SDL_Window* Native();
};

}  // namespace kv

/*
 * Opens a real window on a virtual display and checks what Window::HandleEvents passes on to the
 * screen's size and to SDL's screen saver. Changes take effect when events are handled, so each
 * test handles them before it looks.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/device/gl_context.h"
#include "engine/device/screen.h"
#include "support/virtual_display.h"

namespace kv {
namespace {

class OpenWindow : public testing::Test {
 protected:
  OpenWindow() { Window::Open("Test"); }

  // The user's doings arrive in their own time; CTest's time limit ends a wait for nothing.
  template <class Condition>
  static void HandleEventsUntil(Condition holds) {
    // Waiting with null leaves the event in SDL's queue for the next HandleEvents. The condition
    // is tested before the wait, which could otherwise block after it already holds.
    for (Window::HandleEvents(); !holds(); Window::HandleEvents()) SDL_WaitEvent(nullptr);
  }

  VirtualDisplay display;
};

TEST_F(OpenWindow, ResizingIsToldOnceWithTheNewSizeAndMakesNoContext) {
  std::vector<std::pair<int, int>> told;
  Screen::Resized() += [&] { told.emplace_back(Screen::Width(), Screen::Height()); };

  // The size stays the same, so this must add nothing to the list.
  Screen::SetSize(Screen::Width(), Screen::Height());
  display.Xdotool({"windowsize", display.AwaitWindow("Test"), "300", "200"});
  HandleEventsUntil([&] { return !told.empty(); });

  EXPECT_EQ(told, (std::vector{std::pair(300, 200)}));
  EXPECT_FALSE(GlContext::Exists());
}

TEST_F(OpenWindow, ScreenSaverIsHeldOffOnlyWhileAGameInFrontAsksForThat) {
  Window::HandleEvents();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());

  // Takes effect at the next HandleEvents, not at once.
  Screen::sleepTimeout = Screen::kNeverSleep;
  Window::HandleEvents();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());

  SDL_Event leaving = {.type = SDL_APP_WILLENTERBACKGROUND};
  SDL_PushEvent(&leaving);
  HandleEventsUntil(Window::IsInBackground);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace kv

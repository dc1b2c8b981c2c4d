/*
 * Feeds touches in, queued by hand or sent as SDL events through a window, and compares each
 * frame's touch list, written out as text, with what is expected. Whatever is queued shows after
 * the next Step, so a test queues first, takes a frame and then looks. The window tests share a
 * screen of 400 by 200, on which their expected positions rest.
 */
#include "engine/device/input.h"

#include <SDL.h>
#include <fmt/format.h>

#include <array>

#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "support/engine.h"
#include "support/virtual_display.h"

namespace kv {
namespace {

using enum TouchPhase;

class Touches : public Engine {
 protected:
  static std::string NextFrame() {
    // Indexed by the phase's number, so the names must stand in the order of TouchPhase.
    constexpr std::array kPhases = {"began", "moved", "still", "ended", "canceled"};
    Step();
    std::string text;
    for (const Touch& touch : Input::Touches()) {
      text += fmt::format("[{} {} {},{}]", touch.fingerId,
                          kPhases.at(static_cast<std::size_t>(touch.phase)), touch.position.x,
                          touch.position.y);
    }
    return text;
  }
};

TEST_F(Touches, MovesOfAFrameAddUpAndFingersAreListedByTheirIds) {
  Input::QueueTouch(4, Began, {1, 1});
  Input::QueueTouch(2, Began, {5, 5});
  // Finger 7 has not begun, so its end is dropped.
  Input::QueueTouch(7, Ended, {0, 0});
  EXPECT_EQ(NextFrame(), "[2 began 5,5][4 began 1,1]");

  Input::QueueTouch(2, Moved, {6, 5});
  Input::QueueTouch(2, Moved, {8, 7});
  EXPECT_EQ(NextFrame(), "[2 moved 8,7][4 still 1,1]");
  // From (5, 5) to (8, 7) over both moves.
  EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(3, 2));
  Step();
  EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(0, 0));
}

TEST_F(Touches, NoBeginningOrEndIsLostBetweenTwoFrames) {
  Input::QueueTouch(0, Began, {1, 1});
  Input::QueueTouch(0, Ended, {2, 2});
  Input::QueueTouch(0, Began, {3, 3});
  // Finger 0 is still down here, so the old touch is first canceled where it was, at (3, 3), and
  // the new one begins a frame later.
  Input::QueueTouch(0, Began, {4, 4});
  for (const char* expected : {"[0 began 1,1]", "[0 ended 2,2]", "[0 began 3,3]",
                               "[0 canceled 3,3]", "[0 began 4,4]", "[0 still 4,4]"}) {
    EXPECT_EQ(NextFrame(), expected);
  }
}

class TouchesInAWindow : public Touches {
 protected:
  TouchesInAWindow() {
    Screen::SetSize(400, 200);
    Window::Open("Test");
  }

  static void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    Window::HandleEvents();
  }
  static void SendFinger(Uint32 type, SDL_FingerID finger, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    // Fractions of the window: 0.25 * 400 is 100 across, and 0.25 * 200 is 50 from the top, so 150
    // from the bottom.
    event.tfinger.x = event.tfinger.y = 0.25F;
    Send(event);
  }

  // The user's doings arrive in their own time; CTest's time limit ends a wait for nothing.
  template <class Condition>
  static void PlayUntil(Condition holds) {
    do {
      Window::HandleEvents();
    } while (!holds(NextFrame()));
  }

  // As a member it is made before the constructor's body opens the window on it.
  VirtualDisplay display;
};

TEST_F(TouchesInAWindow, TheLeftButtonIsFingerZeroAndTheWheelScrollsForOneFrame) {
  const std::string window = display.AwaitWindow("Test");
  // Row 49 from the top is 199 - 49 = 150 from the bottom. Button 3, the right one, makes no
  // touch; 4 is the wheel turned up.
  display.Xdotool({"mousemove", "--window", window, "30", "49", "click", "3", "click", "4"});
  PlayUntil([](const std::string& touches) {
    EXPECT_EQ(touches, "");
    return Input::ScrollDelta() == Vector2(0, 1);
  });
  EXPECT_EQ(Input::MousePosition(), Vector2(30, 150));

  display.Xdotool({"mousedown", "1", "mousemove", "--window", window, "60", "9", "mouseup", "1"});
  PlayUntil([](const std::string& touches) { return touches == "[0 began 30,150]"; });
  PlayUntil([](const std::string& touches) { return touches == "[0 ended 60,190]"; });
  EXPECT_EQ(Input::ScrollDelta(), Vector2(0, 0));
}

TEST_F(TouchesInAWindow, FingersTakeTheLowestFreeIdAndAreCanceledInTheBackground) {
  // SDL can pair a touch with a made-up mouse press, and a mouse press with a made-up touch. These
  // ids mark such twins, which would count one contact twice.
  SDL_Event mouseTwin{};
  mouseTwin.button.type = SDL_MOUSEBUTTONDOWN;
  mouseTwin.button.which = SDL_TOUCH_MOUSEID;
  mouseTwin.button.button = SDL_BUTTON_LEFT;
  Send(mouseTwin);
  SendFinger(SDL_FINGERDOWN, 5, SDL_MOUSE_TOUCHID);
  EXPECT_EQ(NextFrame(), "");

  SendFinger(SDL_FINGERDOWN, 7001);
  SendFinger(SDL_FINGERDOWN, 7002);
  SendFinger(SDL_FINGERUP, 7001);
  EXPECT_EQ(NextFrame(), "[0 began 100,150][1 began 100,150]");
  // In this frame finger 0 ends, which frees its id for 7003.
  Step();
  SendFinger(SDL_FINGERDOWN, 7003);
  EXPECT_EQ(NextFrame(), "[0 began 100,150][1 still 100,150]");

  Send({.type = SDL_APP_WILLENTERBACKGROUND});
  EXPECT_EQ(NextFrame(), "[0 canceled 100,150][1 canceled 100,150]");
}

}  // namespace
}  // namespace kv

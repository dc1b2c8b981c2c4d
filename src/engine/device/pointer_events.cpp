/*
 * Turns SDL's finger and mouse events into touches with small ids and positions in screen pixels
 * from the lower left. Fingers and the left mouse button share one table of contacts, which gives
 * a source its id from press to release. Mouse motion also updates the pointer position, whether
 * or not the button is held.
 */
#include "engine/device/pointer_events.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"

namespace kv {
namespace {

// The system's name for a finger: any number, and unique only on its device.
using Source = std::pair<SDL_TouchID, SDL_FingerID>;

constexpr Source kMouse{SDL_MOUSE_TOUCHID, 0};
constexpr int kMouseFingerId = 0;

struct Contact {
  Source source;
  Vector2 position;
};

std::map<int, Contact> contacts;  // by finger id

auto FindContact(Source source) {
  return std::ranges::find(contacts, source, [](const auto& entry) { return entry.second.source; });
}

int LowestFreeId() {
  int id = 0;
  while (contacts.contains(id)) ++id;
  return id;
}

void Report(Source source, TouchPhase phase, Vector2 position) {
  auto contact = FindContact(source);
  if (contact == contacts.end()) {
    const int id = LowestFreeId();
    // A source without a contact can only begin one, so motion of a mouse with no button down
    // makes no touch. The mouse must have id 0: if a finger holds it, the whole press is ignored.
    if (phase != TouchPhase::Began || (source == kMouse && id != kMouseFingerId)) return;
    contact = contacts.emplace(id, Contact{source, position}).first;
  }
  contact->second.position = position;
  Input::QueueTouch(contact->first, phase, position);
  // The id is free again at once. A new contact may reuse it in the same frame, as Input holds
  // back the new beginning until the end has been seen.
  if (phase == TouchPhase::Ended) contacts.erase(contact);
}

Vector2 ScreenSize() { return Vector2(Screen::Width(), Screen::Height()); }

// SDL repeats the mouse as a finger and a finger as the mouse; only the originals count.
void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives fingers as fractions from the top: y 0.25 on a screen 720 high becomes 0.75 * 720 =
  // 540.
  Report({event.touchId, event.fingerId}, phase, Vector2(event.x, 1 - event.y) * ScreenSize());
}

bool IsRealMouse(Uint32 device) { return device != SDL_TOUCH_MOUSEID; }

// The window's points count from the top, and on a dense display are larger than pixels.
Vector2 ToScreen(int x, int y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(Window::Native(), &width, &height);
  // In a window 360 points high on a screen of 720 pixels, y 359 becomes 0 and y 0 becomes 359 * 2
  // = 718.
  return Vector2(x, height - 1 - y) * (ScreenSize() / Vector2(width, height));
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, TouchPhase phase) {
  if (!IsRealMouse(event.which) || event.button != SDL_BUTTON_LEFT) return;
  Report(kMouse, phase, ToScreen(event.x, event.y));
}

void HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  if (!IsRealMouse(event.which)) return;
  const Vector2 position = ToScreen(event.x, event.y);
  Input::QueueMouseMove(position);
  Report(kMouse, TouchPhase::Moved, position);
}

}  // namespace

void HandlePointerEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN: return HandleFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return HandleFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return HandleFinger(event.tfinger, TouchPhase::Ended);
    case SDL_MOUSEBUTTONDOWN: return HandleMouseButton(event.button, TouchPhase::Began);
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button, TouchPhase::Ended);
    case SDL_MOUSEMOTION: return HandleMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: return Input::QueueScroll({event.wheel.preciseX, event.wheel.preciseY});
  }
}

void CancelTouches() {
  for (const auto& [id, contact] : contacts) {
    Input::QueueTouch(id, TouchPhase::Canceled, contact.position);
  }
  // With the contacts forgotten, a late motion or release finds none and is ignored until the next
  // press.
  contacts.clear();
}

}  // namespace kv

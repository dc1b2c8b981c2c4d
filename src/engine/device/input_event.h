// The events of keys and commands, as an immediate-mode control takes them one by one.
#pragma once

#include <string>

#include "engine/base/type.h"

namespace kv {

// The numbers are the engine's, which scripts see.
enum class EventType {
  KeyDown = 4,
  KeyUp = 5,
  Ignore = 11,
  Used = 12,
  ValidateCommand = 13,  // may the command named in the event be carried out?
  ExecuteCommand = 14,
};

// Bits.
enum class EventModifiers {
  None = 0,
  Shift = 1,
  Control = 2,
  Alt = 4,
  Command = 8,   // the Windows or the Apple key
  Numeric = 16,  // the key is on the keypad
  CapsLock = 32,
};

constexpr EventModifiers operator|(EventModifiers a, EventModifiers b) {
  return static_cast<EventModifiers>(static_cast<int>(a) | static_cast<int>(b));
}

// A letter key has the code of its lower-case letter whatever the shift keys do.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha9 = 57,
  A = 97,
  C = 99,
  V = 118,
  X = 120,
  Z = 122,
  Delete = 127,
  Keypad0 = 256,
  Keypad9 = 265,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F12 = 293,
  Numlock = 300,
  CapsLock = 301,
  ScrollLock = 302,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  RightCommand = 309,
  LeftCommand = 310,
};

// A key that goes down carries no character, unless it is Return, keypad Enter or Tab; what it
// types follows as a further key-down event of KeyCode::None with the character, one for each
// 16-bit unit. A shortcut, with Control or Command held, types nothing.
class Event : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  EventType rawType = EventType::Ignore;  // what it was before it was used
  EventType type = EventType::Ignore;
  KeyCode keyCode = KeyCode::None;
  EventModifiers modifiers = EventModifiers::None;
  char16_t character = 0;
  std::string commandName;

  bool Has(EventModifiers modifier) const {
    return (static_cast<int>(modifiers) & static_cast<int>(modifier)) != 0;
  }
  void Use() { type = EventType::Used; }

  // Copies the next event of this frame into the one given; false when there is none left. A frame
  // has the events that came before it began, and drops those that it leaves.
  static bool PopEvent(Event& into);
  // For the window, and tests: it joins the queue when the next frame begins.
  static void Queue(const Event& event);
  static void QueueKey(KeyCode key, EventModifiers modifiers = EventModifiers::None,
                       char16_t character = 0);
  static void QueueCommand(EventType type, std::string commandName);

  // Input's frame step calls this, before anything hears of the frame's input.
  static void BeginFrame();
};

}  // namespace kv

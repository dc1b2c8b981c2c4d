/*
 * Translates SDL's keyboard, text and composition events into the engine's queue of key events. A
 * key press and the text it types come as separate SDL events, so the modifiers and the shortcut
 * state of the last key are remembered in one shared record and applied to the text that follows.
 * Key events must therefore be handled in the order in which SDL delivers them.
 */
#include "engine/device/key_events.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/base/unicode.h"
#include "engine/device/input_event.h"
#include "engine/device/text_input.h"

namespace kv {
namespace {

// The keys whose SDL code is not their character.
KeyCode OtherKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
    case SDLK_CAPSLOCK: return KeyCode::CapsLock;
    case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RGUI: return KeyCode::RightCommand;
    case SDLK_LGUI: return KeyCode::LeftCommand;
    default: return KeyCode::None;
  }
}

// Below 128 SDL's codes are the characters, and so the engine's.
KeyCode KeyOf(SDL_Keycode key) {
  // The number passes through even where KeyCode has no name for it: a semicolon arrives as 59.
  if (key >= 0 && key < 128) return static_cast<KeyCode>(key);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    // SDL numbers the keypad from 1 to 9 and puts 0 after them, so 0 needs its own test. Keypad 3
    // gives 256 + 1 + 2 = 259.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + 1 + (key - SDLK_KP_1));
  }
  if (key == SDLK_KP_0) return KeyCode::Keypad0;
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  return OtherKeyOf(key);
}

// Relies on the keypad codes being one unbroken run, 256 to 272; UpArrow at 273 is already
// outside.
bool IsOnKeypad(KeyCode key) { return key >= KeyCode::Keypad0 && key <= KeyCode::KeypadEquals; }

EventModifiers ModifiersOf(Uint16 mod, KeyCode key) {
  int bits = 0;
  if (mod & KMOD_SHIFT) bits |= static_cast<int>(EventModifiers::Shift);
  if (mod & KMOD_CTRL) bits |= static_cast<int>(EventModifiers::Control);
  if (mod & KMOD_ALT) bits |= static_cast<int>(EventModifiers::Alt);
  if (mod & KMOD_GUI) bits |= static_cast<int>(EventModifiers::Command);
  if (mod & KMOD_CAPS) bits |= static_cast<int>(EventModifiers::CapsLock);
  if (IsOnKeypad(key)) bits |= static_cast<int>(EventModifiers::Numeric);
  return static_cast<EventModifiers>(bits);
}

// SDL sends no text for these, whose characters are control characters.
char16_t CharacterOf(KeyCode key) {
  switch (key) {
    case KeyCode::Return:
    case KeyCode::KeypadEnter: return u'\n';
    case KeyCode::Tab: return u'\t';
    default: return 0;
  }
}

// A key pressed with Control or Command, but not with Alt, which also stands for AltGr.
bool IsShortcut(Uint16 mod) { return (mod & (KMOD_CTRL | KMOD_GUI)) && !(mod & KMOD_ALT); }

struct Typing {
  EventModifiers modifiers = EventModifiers::None;
  bool shortcut = false;  // the text that the last key typed is dropped
};

Typing typing;

void HandleKey(const SDL_KeyboardEvent& key) {
  Event event;
  event.rawType = event.type = key.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
  event.keyCode = KeyOf(key.keysym.sym);
  event.modifiers = ModifiersOf(key.keysym.mod, event.keyCode);
  if (key.type == SDL_KEYDOWN) event.character = CharacterOf(event.keyCode);
  // A key release is recorded too: it clears the shortcut mark, so that a shortcut which produced
  // no text does not swallow text typed later. It also refreshes the modifiers given to that text.
  typing = {event.modifiers, key.type == SDL_KEYDOWN && IsShortcut(key.keysym.mod)};
  Event::Queue(event);
}

// The keys that an input method takes are not told, so a key of no code and no character tells the
// focused control that the composition has changed.
void HandleComposition(std::u16string composition) {
  TextInput::QueueComposition(std::move(composition));
  Event::QueueKey(KeyCode::None, typing.modifiers);
}

void HandleText(const char* text) {
  // The exchange clears the mark as it reads it, so one shortcut drops at most one text event.
  if (std::exchange(typing.shortcut, false)) return;
  // A character beyond 16 bits takes two events: U+1F600 is queued as D83D and then DE00.
  for (const char16_t unit : ToUtf16(text)) Event::QueueKey(KeyCode::None, typing.modifiers, unit);
}

}  // namespace

void HandleKeyEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return HandleText(event.text.text);
    case SDL_TEXTEDITING: return HandleComposition(ToUtf16(event.edit.text));
    case SDL_TEXTEDITING_EXT: {
      // SDL allocates the text of this kind of event and leaves it to the receiver to free. The
      // pointer releases it on return, after the conversion has made its own copy; a null text
      // counts as an empty composition.
      const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
      return HandleComposition(ToUtf16(text ? text.get() : ""));
    }
  }
}

}  // namespace kv

/*
 * Hands made-up SDL key, text and composition events to HandleKeyEvent, lets a Step turn them into
 * a frame's events, and drains those into short strings to compare. A key and the text it types
 * come as separate events, so the order in which the helpers send them matters. The last test
 * leaves the keys aside and checks how a request for an on-screen keyboard reaches the installed
 * service.
 */
#include "engine/device/key_events.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/device/input_event.h"
#include "engine/device/on_screen_keyboard.h"
#include "engine/device/text_input.h"
#include "support/engine.h"

namespace kv {
namespace {

using Keys = Engine;

void Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  HandleKeyEvent(event);
}

// What a window gives for a key that types: the key going down, its text, the key going up.
void Stroke(SDL_Keycode key, const char* text, Uint16 mod = KMOD_NONE) {
  Key(SDL_KEYDOWN, key, mod);
  // Null text stands for a stroke for which the window gives no text event.
  if (text) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The event starts zeroed, so copying one byte less than the array holds keeps the text
    // terminated.
    std::strncpy(typed.text.text, text, sizeof typed.text.text - 1);
    HandleKeyEvent(typed);
  }
  Key(SDL_KEYUP, key, mod);
}

void Editing(const char* text) {
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  std::strncpy(editing.edit.text, text, sizeof editing.edit.text - 1);
  HandleKeyEvent(editing);
}

// The frame's events, as "type:key:modifiers:character", with the key down's type left out.
std::vector<std::string> Popped() {
  std::vector<std::string> popped;
  // Takes events until none is left, so a second call in the same frame finds nothing.
  for (Event event; Event::PopEvent(event);) {
    const std::string type =
        event.type == EventType::KeyDown ? "" : fmt::format("{}:", static_cast<int>(event.type));
    popped.push_back(fmt::format("{}{}:{}:{}", type, static_cast<int>(event.keyCode),
                                 static_cast<int>(event.modifiers),
                                 static_cast<int>(event.character)));
  }
  return popped;
}

TEST_F(Keys, AKeysTextArrivesOnceAfterTheKey) {
  Stroke(SDLK_a, "a");
  Stroke(SDLK_a, "A", KMOD_LSHIFT);
  Step();
  // The a key goes down as 97 without a character, then its text follows as a key down with key 0
  // and character 97, then the key goes up as type 5. Shift adds modifier 1.
  EXPECT_THAT(Popped(),
              ElementsAre("97:0:0", "0:0:97", "5:97:0:0", "97:1:0", "0:1:65", "5:97:1:0"));
}

// Control, or Command, makes a shortcut; Alt with it stands for AltGr, which types.
TEST_F(Keys, AShortcutTypesNothing) {
  Stroke(SDLK_1, "1", KMOD_LCTRL);
  Stroke(SDLK_v, nullptr, KMOD_LGUI);
  // Control is 2 and Alt 4, so the modifiers are 6 and the text, 64 for @, still comes through.
  Stroke(SDLK_q, "@", KMOD_LCTRL | KMOD_RALT);
  // A plain key afterwards shows that the shortcuts before it do not swallow later text.
  Stroke(SDLK_b, "b");
  Step();
  EXPECT_THAT(Popped(), ElementsAre("49:2:0", "5:49:2:0", "118:8:0", "5:118:8:0", "113:6:0",
                                    "0:6:64", "5:113:6:0", "98:0:0", "0:0:98", "5:98:0:0"));
}

TEST_F(Keys, KeysWithoutTextCarryTheirCharacterAndKeysOffTheLetterRangeAreMapped) {
  const SDL_Keycode keys[] = {SDLK_RETURN, SDLK_KP_ENTER, SDLK_TAB,  SDLK_BACKSPACE,
                              SDLK_ESCAPE, SDLK_DELETE,   SDLK_LEFT, SDLK_HOME,
                              SDLK_END,    SDLK_KP_3,     SDLK_F5,   SDLK_RCTRL};
  // Each key is sent without modifiers, so the 16 on the two keypad keys comes from the keys
  // themselves.
  for (const SDL_Keycode key : keys) Key(SDL_KEYDOWN, key);
  Step();
  EXPECT_THAT(Popped(),
              ElementsAre("13:0:10", "271:16:10", "9:0:9", "8:0:0", "27:0:0", "127:0:0", "276:0:0",
                          "278:0:0", "279:0:0", "259:16:0", "286:0:0", "305:0:0"));
}

// An input method's text may come without a key, and be any number of characters.
TEST_F(Keys, CommittedTextComesOneUnitAtATime) {
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::strcpy(typed.text.text, "你😀");
  HandleKeyEvent(typed);
  Step();
  // The first character is one UTF-16 unit, 0x4F60 or 20320. The second lies beyond 0xFFFF and
  // comes as its surrogate pair, 0xD83D and 0xDE00.
  EXPECT_THAT(Popped(), ElementsAre("0:0:20320", "0:0:55357", "0:0:56832"));
}

TEST_F(Keys, ACompositionTakesEffectWithTheNextFrameAndIsToldByAKey) {
  Editing("ni");
  EXPECT_EQ(TextInput::CompositionString(), u"");
  Step();
  EXPECT_EQ(TextInput::CompositionString(), u"ni");
  // A key down with neither key nor character tells that the composition changed.
  EXPECT_THAT(Popped(), ElementsAre("0:0:0"));
  Editing("");
  Step();
  EXPECT_EQ(TextInput::CompositionString(), u"");

  TextInput::SetCompositionMode(ImeCompositionMode::Off);
  Editing("hao");
  Step();
  EXPECT_EQ(TextInput::CompositionString(), u"");
}

TEST_F(Keys, WhatAFrameLeavesIsGoneInTheNext) {
  // Makes three events, of which one is popped below; the other two must not reach the next frame.
  Stroke(SDLK_a, "a");
  Step();
  Event event;
  ASSERT_TRUE(Event::PopEvent(event));
  Step();
  EXPECT_THAT(Popped(), IsEmpty());
}

TEST_F(Keys, ADesktopHasNoOnScreenKeyboardUntilOneIsInstalled) {
  EXPECT_FALSE(OnScreenKeyboard::IsSupported());
  EXPECT_THROW(OnScreenKeyboard::Open({}), Error);

  // Keeps the text it was asked for and returns null, to show that the request arrives whole and
  // that a null answer is passed on.
  struct Refusing : OnScreenKeyboard::Service {
    std::shared_ptr<OnScreenKeyboard> Open(const OnScreenKeyboard::Request& request) override {
      asked = request.text;
      return nullptr;
    }
    std::u16string asked;
  };
  const auto service = std::make_shared<Refusing>();
  OnScreenKeyboard::Install(service);
  EXPECT_TRUE(OnScreenKeyboard::IsSupported());
  EXPECT_EQ(OnScreenKeyboard::Open({.text = u"hi"}), nullptr);
  EXPECT_EQ(service->asked, u"hi");
}

}  // namespace
}  // namespace kv

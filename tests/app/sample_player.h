// The sample, packed and played in this process, and the hands of a player on its screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/device/input_event.h"
#include "support/game.h"

namespace kv {

// Positions are units of the sample's reference screen of 1280x720, from its lower left corner,
// which the sample's canvases scale to the screen's width.
class SamplePlayer : public Game {
 protected:
  // Copies and packs the sample, opens it on a screen of this size, and steps until its main
  // script has run.
  void Start(int width = 1280, int height = 720);

  // Frames as kvhost runs them headless: each begins once the workers are idle.
  static void Play(int frames);
  // Plays until a line that holds the text has been logged once more, for at most `frames`.
  void PlayUntilSaid(std::string_view text, int frames);

  static void Tap(Vector2 units);
  // Taps, and then plays until the text has been said once more.
  void TapUntilSaid(Vector2 units, std::string_view text, int frames);
  // A finger goes down at `from`, moves to `to` over as many frames, and is lifted there.
  static void Drag(Vector2 from, Vector2 to, int frames);
  static void Type(std::u16string_view text);
  static void Press(KeyCode key, char16_t character = 0);

  // A round of the game with every control used once, for about 15 s: from its intro on, which is
  // skipped, or from a moment after the intro has ended on its own.
  void PlayARound(bool skippingTheIntro = true);
  // As the game's own scripts restart it: a fresh start scene, with fresh scripts.
  void RestartAsTheGameDoes();

  int rounds = 0;  // started, the first one included
  static inline int framesPlayed = 0;

 private:
  static Vector2 Pixels(Vector2 units);

  void SkipIntro();
  void TwirlThePinwheel();
  void WalkWithTheJoystick();
  void PressTheButtons();
  void PickAnEmoji();
  void ChatInTheField();
};

}  // namespace kv

// A game with a sound bank: a looping tone, a short beep, a tone heard in space, one that a
// parameter drives, and a damaged clip. It mixes without a card, so tests hear what it renders.
#pragma once

#include <vector>

#include "engine/audio/sound_device.h"
#include "support/game.h"
#include "support/sound_files.h"

namespace kv {

class SoundGame : public Game {
 protected:
  static constexpr double kToneHz = 480;

  SoundGame() {
    folder.Write("resources/fmodevent/fmodstudiosettings.json", R"({"banks": ["fmodevent/test"]})");
    folder.Write("resources/fmodevent/test.json", R"({
      "volumeGroups": ["vca:/Music", "vca:/SFX"],
      "events": {
        "event:/Tone": {"clip": "sounds/tone", "loop": true, "group": "vca:/Music", "fadeOut": 0.5},
        "event:/Beep": {"clip": "sounds/beep", "group": "vca:/SFX"},
        "event:/Near": {"clip": "sounds/tone", "loop": true, "3d": true, "maxDistance": 50},
        "event:/Whoosh": {"clip": "sounds/tone", "loop": true,
                          "parameters": {"Velocity": {"min": 0, "max": 1, "volume": [0, 1]}}},
        "event:/Broken": {"clip": "sounds/broken"}
      }
    })");
    folder.Write("resources/sounds/tone.wav", sound::Sine(1, kToneHz));
    folder.Write("resources/sounds/beep.wav", sound::Sine(0.25, kToneHz));
    folder.Write("resources/sounds/broken.wav", sound::Sine(0.25, kToneHz).substr(0, 30));
  }

  // The left channel of the next frames.
  static std::vector<float> Mix(int frames) {
    SoundDevice::SetCapturing(true);
    Step(frames);
    std::vector<float> mixed = sound::Left(SoundDevice::TakeCaptured());
    SoundDevice::SetCapturing(false);
    return mixed;
  }
  static double MixedRms(int frames = 12) { return sound::Rms(Mix(frames)); }
  // The same once a change has had a frame to settle, as the mixer smooths changes of gain.
  static double SettledRms(int frames = 12) {
    Step();
    return MixedRms(frames);
  }
};

}  // namespace kv

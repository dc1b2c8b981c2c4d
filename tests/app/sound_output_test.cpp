// Without a sound card the game mixes all the same, in a window or headless.
#include <filesystem>
#include <sstream>

#include "support/kvhost.h"
#include "support/sound_files.h"

namespace kv {
namespace {

class KvhostSound : public Kvhost {
 protected:
  // Frame 51 is the last to start a blip before the level is printed in frame 53 (51 % 10 == 1),
  // so the emitter is asked two frames after that start.
  KvhostSound() {
    Write("resources/fmodevent/fmodstudiosettings.json", R"({"banks": ["fmodevent/game"]})");
    Write("resources/fmodevent/game.json",
          R"({"events": {"event:/Blip": {"clip": "sounds/blip"}}})");
    Write("resources/sounds/blip.wav", sound::Sine(0.1, 440));
    // Plays a blip every tenth frame, and says at the end whether the last one was heard.
    Write(kMain, R"(
      function main()
        local frame, emitter = 0, Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
        emitter.Event = 'event:/Blip'
        return { Update = function()
          frame = frame + 1
          if frame % 10 == 1 then emitter:Play() end
          if frame == 53 then print(('level %.2f'):format(emitter.Level)) end
        end }
      end)");
  }

  // Counts lines, not occurrences: a line that holds the word twice adds 1. The search is
  // case-sensitive.
  static int LinesAbout(const std::string& output, std::string_view word) {
    std::istringstream lines(output);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.find(word) != line.npos;
    return count;
  }
};

TEST_F(KvhostSound, HeadlessItMixesWithoutAWord) {
  const ProcessResult run = Launch({"--headless", "--frames", "60"}).Finish();
  ExpectEnd(run, 0, {"level 1.00"});
  // Headless, even the one line about sound that a run in a window prints is unwanted.
  EXPECT_EQ(LinesAbout(run.output, "sound"), 0) << run.output;
  EXPECT_EQ(LinesAbout(run.output, "AL lib"), 0) << run.output;
}

using KvhostSoundInAWindow = KvhostSound;

TEST_F(KvhostSoundInAWindow, WithoutACardItSaysSoInOneLine) {
  // With the error code, a missing /dev/snd gives an empty range instead of an exception, and the
  // test goes on.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    // ALSA names the nodes of a card's streams like pcmC0D0p, while the folder can hold a timer or
    // sequencer node without any card.
    if (entry.path().filename().string().starts_with("pcmC")) GTEST_SKIP() << "there is a card";
  }
  const VirtualDisplay display;
  const ProcessResult run = Launch({"--size", "160x90", "--frames", "60"}).Finish();
  ExpectEnd(run, 0, {"level 1.00"});
  EXPECT_EQ(LinesAbout(run.output, "sound"), 1) << run.output;
  EXPECT_EQ(LinesAbout(run.output, "ALSA"), 0) << run.output;
}

}  // namespace
}  // namespace kv

// Ten thousand one-shots in a row, one a frame through a sound module and one through KvFmod:
// the module's pool, the instances, the voices and the memory must stay flat once warm.
#include <sys/resource.h>

#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/assets/resources.h"
#include "engine/audio/sound_events.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

namespace kv::bench {
namespace {

constexpr int kWarmUp = 1'000;
constexpr int kOneShots = 10'000;
constexpr double kMebibyte = 1 << 20;

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / kMebibyte;
}

struct Reading {
  int pool;
  SoundStats stats;
  double peak;
};

const Figure kFigure("sound/one-shots", [](Report& report) {
  const Game game;
  const TempFolder sounds;
  sounds.Write("fmodevent/fmodstudiosettings.json", R"({"banks": ["fmodevent/bench"]})");
  sounds.Write("fmodevent/bench.json", R"({
    "volumeGroups": ["vca:/SFX"],
    "events": {"event:/Click": {"clip": "sounds/click", "group": "vca:/SFX"}}
  })");
  sounds.Write("sounds/click.wav", sound::Sine(0.05, 1'000));
  Resources::Mount(sounds.Path());

  const ScriptFunction play = game.Compile(R"(
    voice = voice or Engine.SceneObject('voice'):AddComponent(FMODSound.FMODSoundModule)
    voice:PlayOneShot('event:/Click', false, false)
    KvFmod.PlayOneShot('event:/Click')
    return #voice.eventEmitter)");
  const auto playFor = [&](int frames) {
    int pool = 0;
    for (int i = 0; i < frames; ++i) {
      pool = play.Call<int>().value_or(0);
      Game::Step();
    }
    return Reading{pool, SoundEvents::Stats(), PeakMebibytes()};
  };

  const Reading warm = playFor(kWarmUp);
  const Reading last = playFor(kOneShots - kWarmUp);
  report.AtMost("emitters added to the pool after the first 1,000", last.pool - warm.pool, 0);
  report.AtMost("voices made after the first 1,000", last.stats.voicesMade - warm.stats.voicesMade,
                0);
  report.AtMost("instances alive after 10,000", last.stats.instances, 2 * last.pool);
  report.AtMost("growth of peak memory after the first 1,000", last.peak - warm.peak, 1, "MiB");
});

}  // namespace
}  // namespace kv::bench

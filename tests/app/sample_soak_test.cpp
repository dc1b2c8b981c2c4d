// The sample played for 100,000 frames with 50 restarts gives back all that each round took.
#include <malloc.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/sample_player.h"
#include "engine/assets/asset_bundle.h"
#include "engine/base/object.h"
#include "engine/graphics/gpu.h"

namespace kv {
namespace {

constexpr int kRestarts = 50;
constexpr int kFrames = 100'000;
// A round's last part, in which the gatherer picks flowers on her own, is measured once a second.
constexpr int kFramesBetweenMeasures = 60;
constexpr double kHeapTolerance = 2 << 20;  // bytes
// Enough for the unloading of unused assets to go down a chain of them, a link a frame.
constexpr int kFramesToUnload = 20;

struct Footprint {
  std::size_t heapBytes;             // in use from the C++ allocator
  std::size_t objects;               // live engine objects
  std::size_t references;            // Lua values that the host holds
  double luaKilobytes;               // after a full collection
  std::map<std::string, int> kinds;  // live objects by type and name, to tell what differs
};

class SampleSoak : public SamplePlayer {
 protected:
  // What the scripts no longer reach is collected, and the objects that only they held are freed
  // at the end of the frame, whose own garbage is then collected too. Assets that nothing uses
  // any more, such as the template of the intro's fade once the intro is over, stay loaded until
  // they are let go, at a restart or when a script asks. Whether a sample finds them varied with
  // the machine's speed (the chat's atlas and the fade were there in one round and not the next),
  // so they are let go before each. The graphics driver holds memory for the frames that it
  // still draws, tens of mebibytes at some places of the meadow, and gives it back when they are
  // done: a pixel read back waits for that.
  Footprint Measure() {
    log.ForgetLines();
    Run("collectgarbage('collect')");
    UnloadUnusedAssets();
    Play(kFramesToUnload);
    Run("collectgarbage('collect')");
    Gpu::ReadPixels(nullptr, Rect{0, 0, 1, 1});
    const struct mallinfo2 heap = mallinfo2();
    Footprint at{heap.uordblks + heap.hblkhd,
                 ObjectTable::LiveCount(),
                 Server().ReferenceCount(),
                 Eval<double>("collectgarbage('count')"),
                 {}};
    for (const Handle<Object>& object : ObjectTable::FindAll(Object::kType)) {
      ++at.kinds[fmt::format("{} \"{}\"", object->GetType().Name(), object->Name())];
    }
    return at;
  }
};

// The kinds of object of which there are more or fewer than before, with both counts.
std::string Differences(const Footprint& before, const Footprint& after) {
  std::map<std::string, std::pair<int, int>> counts;
  for (const auto& [kind, count] : before.kinds) counts[kind].first = count;
  for (const auto& [kind, count] : after.kinds) counts[kind].second = count;
  std::string lines;
  for (const auto& [kind, count] : counts) {
    if (count.first != count.second)
      lines += fmt::format("  {}: {} then {}\n", kind, count.first, count.second);
  }
  return lines;
}

std::string Describe(const Footprint& at) {
  return fmt::format("{:.2f} MiB of heap, {} objects, {} references, {:.0f} KiB of Lua",
                     static_cast<double>(at.heapBytes) / (1 << 20), at.objects, at.references,
                     at.luaKilobytes);
}

// The least of each measure that the samples give. A flower picked brings a panel that slides in
// and a number that floats up, and each lives a second or two, so that a single sample could count
// them or not.
Footprint Least(const std::vector<Footprint>& samples) {
  Footprint least = samples.front();
  for (const Footprint& sample : samples) {
    if (sample.objects < least.objects) {
      least.objects = sample.objects;
      least.kinds = sample.kinds;
    }
    least.heapBytes = std::min(least.heapBytes, sample.heapBytes);
    least.references = std::min(least.references, sample.references);
    least.luaKilobytes = std::min(least.luaKilobytes, sample.luaKilobytes);
  }
  return least;
}

// The first round differs from the others, as the first click ever only shows how to skip the
// intro, so the footprint of the round after the first restart is the one to keep.
TEST_F(SampleSoak, ComesBackToWhereItStoodAfterTheFirstRestart) {
  Start(320, 180);
  std::optional<Footprint> first;
  Footprint last{};
  for (int round = 1; round <= kRestarts + 1; ++round) {
    PlayARound();
    if (HasFailure()) return;
    const int end = static_cast<int>(static_cast<long>(kFrames) * round / (kRestarts + 1));
    std::vector<Footprint> samples;
    while (framesPlayed + kFramesBetweenMeasures < end) {
      Play(kFramesBetweenMeasures);
      if (round > 1) samples.push_back(Measure());
    }
    Play(end - framesPlayed);
    if (round > 1) {
      last = Least(samples);
      if (!first) first = last;
      std::cerr << "after restart " << round - 1 << ": " << Describe(last) << '\n'
                << Differences(*first, last);
    }
    if (round <= kRestarts) RestartAsTheGameDoes();
  }
  EXPECT_EQ(framesPlayed, kFrames);
  EXPECT_LE(last.objects, first->objects) << Differences(*first, last);
  EXPECT_EQ(last.references, first->references);
  EXPECT_NEAR(last.luaKilobytes, first->luaKilobytes, 64);  // it varies by 20 or so
  // The heap takes up to half a mebibyte more over the next rounds and then stays within a third
  // of one; a leak of 40 KiB a round would show over 50 of them.
  EXPECT_LE(static_cast<double>(last.heapBytes),
            static_cast<double>(first->heapBytes) + kHeapTolerance);
}

}  // namespace
}  // namespace kv

// An asynchronous load leaves the main thread free, wherever in the asset the image lies.
#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <thread>

#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "bench/support/timing.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/image.h"

namespace kv::bench {
namespace {

constexpr int kSide = 2048;
constexpr int kRounds = 5;
constexpr std::chrono::microseconds kFrameTime(16'667);

// Gradients under grain, which compress about as badly as a photograph.
std::string GrainyPng() {
  // The fixed seed gives the same pixels in every run, so times from different runs are for the
  // same picture.
  std::mt19937 random(1);
  const auto grainy = [&](int level) {
    // The sum stays below 1: at level 2047 it is at most about 0.90 + 15/255, or 0.96. That holds
    // for x ^ y too, since kSide is a power of two and the XOR of two numbers below it is also
    // below it.
    return 0.9F * static_cast<float>(level) / kSide + static_cast<float>(random() % 16) / 255;
  };
  Image image = Image::Filled(kSide, kSide, kWhite);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) image.SetPixel(x, y, {grainy(x), grainy(y), grainy(x ^ y), 1});
  }
  return std::string(AsText(EncodePng(image)));
}

void LoadAtOnce(AssetBundle& bundle, std::string_view name) { *bundle.LoadAsset(name); }

// The frames that pass meanwhile count in full.
void LoadOverFrames(AssetBundle& bundle, std::string_view name) {
  const auto request = bundle.LoadAssetAsync(name);
  while (!request->IsDone()) {
    std::this_thread::sleep_for(kFrameTime);
    Game::Step();
  }
  *request->GetAsset();
}

// Both loaders must keep the same signature, since the parameter is a pointer to a function of
// LoadAtOnce's type. The quickest of the rounds is returned, as the one least disturbed by other
// work.
double BestSeconds(decltype(LoadAtOnce) load, const std::filesystem::path& file,
                   std::string_view name) {
  double best = std::numeric_limits<double>::max();
  for (int round = 0; round < kRounds; ++round) {
    // Each round opens the bundle anew, so that no load finds what an earlier round left in it.
    // Opening, unloading and the frame after it lie outside the timed stretch.
    const Handle<AssetBundle> bundle = AssetBundle::Open(file);
    const double start = ThreadSeconds();
    load(*bundle, name);
    best = std::min(best, ThreadSeconds() - start);
    bundle->Unload(true);
    Game::Step();
  }
  return best;
}

const Figure kFigure("assets/async", [](Report& report) {
  const Game game;
  const TempFolder folder;
  const auto file = folder.Path() / "cliff.ab";
  WriteBundle(file, {{"Assets/Res/cliff.png", GrainyPng()},
                     {"Assets/Res/cliff.shader", ""},
                     {"Assets/Res/cliff.mat", R"({"shader": {"asset": "cliff.shader"},
                        "properties": {"_MainTex": {"asset": "cliff.png"}}})"}});
  const auto compare = [&](std::string_view title, std::string_view name) {
    // The asynchronous load may take a tenth of the direct one's time: if LoadAsset takes 100 ms,
    // the frames that pass meanwhile may use 10 ms of this thread between them.
    report.CompareTimes(title, BestSeconds(LoadOverFrames, file, name),
                        BestSeconds(LoadAtOnce, file, name), 0.1);
  };
  compare("main thread, 2048x2048 PNG, to LoadAsset", "cliff.png");
  // The material names the PNG as its texture, so here the image is reached as a dependency and
  // not by the name asked for.
  compare("the same through its material", "cliff.mat");
});

}  // namespace
}  // namespace kv::bench

// A still canvas costs nothing to keep, and one change in it costs little beside changing all.
#include <algorithm>
#include <array>
#include <vector>

#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "bench/support/timing.h"
#include "engine/base/describe.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_drawing.h"
#include "engine/ui/graphics/graphic.h"

namespace kv::bench {
namespace {

class Icon : public Graphic {
  KV_TYPE(Graphic)

 public:
  Texture* MainTexture() const override { return atlas.Get(); }

  Handle<Texture> atlas;
  static inline int rebuilds = 0;

 private:
  void OnPopulateMesh(MeshBuilder& toFill) override {
    ++rebuilds;
    Graphic::OnPopulateMesh(toFill);
  }
};

const Type Icon::kType = Describe<Icon>("Bench.Icon");

constexpr int kRounds = 500;  // of three frames

const Figure kFigure("ui/canvas", [](Report& report) {
  Game game;
  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
  const auto atlas = MakeCounted<Texture2D>(64, 64);
  std::vector<Icon*> icons;
  for (int i = 0; i < 1000; ++i) {
    Icon& icon = *icons.emplace_back(&SceneObject::Create("icon").AddComponent<Icon>());
    icon.atlas = atlas;
    icon.GetTransform().SetParent(&canvas.GetTransform(), false);
    icon.GetRectTransform().SetSizeDelta({8, 8});
    icon.GetRectTransform().SetAnchoredPosition(Vector2(i % 40, i / 40) * 10.0F);
  }
  for (int i = 0; i < 3; ++i) Game::Step();

  Icon::rebuilds = 0;
  const std::uint64_t draws = Gpu::DrawCount();
  const auto allocations = static_cast<double>(CountAllocations(Game::Step));
  report.AtMost("1,000 still graphics: allocations", allocations, 0);
  report.AtMost("meshes rebuilt", Icon::rebuilds, 0);
  report.AtMost("draws", static_cast<double>(Gpu::DrawCount() - draws), 1);

  // The canvas's part of a frame, in the main thread's time: the rebuild, the upload to the card
  // and the draw. As between a game's frames, the card finishes each before the next; the wait is
  // left out, since the card draws the same pixels whatever has changed.
  const auto frame = [&](std::size_t changes) {
    const double start = ThreadSeconds();
    for (std::size_t i = 0; i < changes; ++i) {
      icons[i]->SetColor(icons[i]->GetColor() == kWhite ? kBlack : kWhite);
    }
    Canvas::ForceUpdateCanvases();
    BeginOverlay();
    canvas.Batches().Draw();
    const double seconds = ThreadSeconds() - start;
    Gpu::ReadPixels(nullptr, Rect{0, 0, 1, 1});
    return seconds;
  };
  // Frames of each kind take turns, so that the machine's moods fall on all of them alike.
  const std::array<std::size_t, 3> changes{0, 1, icons.size()};
  std::array<std::vector<double>, 3> seconds;
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t kind = 0; kind < changes.size(); ++kind) {
      seconds[kind].push_back(frame(changes[kind]));
    }
  }
  const auto median = [](std::vector<double>& values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
  };
  const double still = median(seconds[0]);
  const double one = median(seconds[1]);
  const double all = median(seconds[2]);
  report.Show("a frame of the canvas, none changed", still);
  report.Show("one changed", one);
  report.Show("all changed", all);
  // A change costs what its frame takes beyond a still one.
  report.CompareTimes("changing one, to all, in a frame", one - still, all - still, 0.1);
});

}  // namespace
}  // namespace kv::bench

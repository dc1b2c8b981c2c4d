#include <vector>

#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/base/describe.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/scene_object.h"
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

  const auto changing = [&icons](std::size_t count) {
    return [&icons, count](benchmark::State& state) {
      for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
          icons[i]->SetColor(icons[i]->GetColor() == kWhite ? kBlack : kWhite);
        }
        Canvas::ForceUpdateCanvases();
      }
    };
  };
  report.Compare({"rebuilding one, to all", changing(1), changing(icons.size())}, 0.1);
});

}  // namespace
}  // namespace kv::bench

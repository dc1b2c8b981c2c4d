// Animated emoji cost the host nothing per frame: the shader finds each frame from the vertices and
// the rate.
#include <vector>

#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/assets/resources.h"
#include "engine/assets/shader_properties.h"
#include "engine/base/describe.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/scene_object.h"
#include "host/ui/text/emoji_image.h"

namespace kv::bench {
namespace {

constexpr int kEmoji = 1'000;

class CountedEmoji : public EmojiImage {
  KV_TYPE(EmojiImage)

 public:
  static inline int rebuilds = 0;

 private:
  void OnPopulateMesh(MeshBuilder& toFill) override {
    ++rebuilds;
    EmojiImage::OnPopulateMesh(toFill);
  }
};

const Type CountedEmoji::kType = Describe<CountedEmoji>("Bench.CountedEmoji");

// An atlas of one emoji with that many frames, and its material as EmojiUtils makes it.
Handle<EmojiAsset> MakeAtlas(int frames) {
  const auto atlas = MakeCounted<EmojiAsset>();
  atlas->emojiTexture = MakeCounted<Texture2D>(64, 8);
  const auto info = std::make_shared<EmojiInfo>();
  info->uv = {Vector2(0, 1), Vector2(0.125F, 1), Vector2(0.125F, 0), Vector2(0, 0)};
  info->frameCount = frames;
  atlas->emojiInfoList = {info};
  atlas->emojiCount = 1;
  atlas->emojiMat = MakeCounted<Material>(Resources::Load<Shader>("ui/emoji/emoji"));
  atlas->emojiMat->SetTexture(PropertyId("_MainTex"), atlas->emojiTexture);
  atlas->emojiMat->SetFloat(PropertyId("_FramePerSecond"), 8);
  return atlas;
}

CountedEmoji& ShowMany(Canvas& canvas, const Handle<EmojiAsset>& atlas) {
  auto& image = SceneObject::Create("emoji").AddComponent<CountedEmoji>();
  image.Init(&canvas.GetRectTransform(), atlas, EmojiImageType::ePanel);
  const EmojiInfo& info = *atlas->emojiInfoList.front();
  std::vector<UIVertex> verts;
  for (int i = 0; i < kEmoji; ++i) {
    const Vector3 at(static_cast<float>(i % 40) * 12, static_cast<float>(i / 40) * 12, 0);
    const Vector3 corners[] = {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}};
    for (int k = 0; k < 4; ++k) verts.push_back(EmojiVertex(info, k, at + corners[k]));
  }
  image.SetEmojisVerts(verts);
  return image;
}

const Figure kFigure("ui/emoji", [](Report& report) {
  Game game;
  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
  CountedEmoji& animated = ShowMany(canvas, MakeAtlas(4));
  CountedEmoji& still = ShowMany(canvas, MakeAtlas(1));
  still.SetEnabled(false);
  for (int i = 0; i < 3; ++i) Game::Step();

  CountedEmoji::rebuilds = 0;
  const std::uint64_t draws = Gpu::DrawCount();
  const auto allocations = static_cast<double>(CountAllocations([] {
    for (int i = 0; i < 60; ++i) Game::Step();
  }));
  report.AtMost("1,000 animated emoji for 60 frames: allocations", allocations, 0);
  report.AtMost("meshes rebuilt", CountedEmoji::rebuilds, 0);
  report.AtMost("draws a frame", static_cast<double>(Gpu::DrawCount() - draws) / 60, 1);

  // The same frame, once with the animated emoji and once with still ones in their place.
  const auto showing = [&](CountedEmoji& shown, CountedEmoji& hidden) {
    return [&shown, &hidden](benchmark::State& state) {
      hidden.SetEnabled(false);
      shown.SetEnabled(true);
      Game::Step();
      for (auto _ : state) Game::Step();
    };
  };
  report.Compare({"a frame of animated emoji, to one of still emoji", showing(animated, still),
                  showing(still, animated)},
                 1.1);
});

}  // namespace
}  // namespace kv::bench

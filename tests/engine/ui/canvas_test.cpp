/*
 * Checks a canvas by the picture it gives: tiles of plain colour are placed on a 200 x 100 screen,
 * a frame is run, and pixels are read back. The fixture owns one canvas and builds the tiles,
 * while Tile counts how often its mesh is asked for, which tells a cheap change from a rebuild.
 * Drawing happens in Step, so tests alternate changes with Step or NextFrameAt. Some tests compare
 * layout numbers, draw counts or a second, freshly built canvas instead of single pixels.
 */
#include "engine/base/describe.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/graphics/canvas_scaler.h"
#include "engine/ui/graphics/graphic.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

class Tile : public Graphic {
  KV_TYPE(Graphic)

 public:
  Texture* MainTexture() const override { return texture.Get(); }

  Handle<Texture> texture;
  // Goes up with each request for a mesh. A move, a new place among siblings or a change of alpha
  // must leave it alone.
  int rebuilds = 0;

 private:
  void OnPopulateMesh(MeshBuilder& toFill) override {
    ++rebuilds;
    Graphic::OnPopulateMesh(toFill);
  }
};

const Type Tile::kType = Describe<Tile>("Test.CanvasTile");

class Canvases : public Engine {
 protected:
  Canvases() { Screen::SetSize(200, 100); }

  Tile& AddTile(Color color, Vector2 position = {}) { return AddTile(canvas, color, position); }
  // Position counts from the canvas's middle, so a tile at {} covers x 90 to 110 and y 40 to 60 of
  // the unscaled screen. Tiles at one place overlap, the later sibling on top.
  static Tile& AddTile(Canvas& to, Color color, Vector2 position) {
    SceneObject& object = SceneObject::Create("tile");
    object.GetTransform().SetParent(&to.GetTransform(), false);
    Tile& tile = object.AddComponent<Tile>();
    tile.GetRectTransform().SetSizeDelta({20, 20});
    tile.GetRectTransform().SetAnchoredPosition(position);
    tile.SetColor(color);
    return tile;
  }

  // The default pixel is the middle of the screen, where tiles without a position lie.
  static Color NextFrameAt(int x = 100, int y = 50) {
    Step();
    return Gpu::ReadPixels(nullptr).GetPixel(x, y);
  }

  Canvas& canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
};

TEST_F(Canvases, ATemplatesRectanglesFollowTheirParentAndTheScale) {
  const auto bar = LoadTemplate({Json::Parse(R"({"name": "bar", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
       "anchoredPosition": [0, -5], "sizeDelta": [-20, 30]}],
    "children": [{"name": "end", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0]}]}]})",
                                             "bar"),
                                 nullptr});
  auto& copy = *Instantiate(*bar).GetComponent<RectTransform>();
  copy.SetParent(&canvas.GetTransform(), false);
  Step();
  // The anchors span the parent's whole top edge, so the width is 200 - 20 = 180. The pivot is the
  // middle of the bar's top, hence x = -90 and y = -30. On the screen the bar reaches from y = 65
  // to 95 and ends at x = 190, which puts the child, anchored to the lower right corner, at (190,
  // 65).
  EXPECT_EQ(copy.GetRect(), (Rect{-90, -30, 180, 30}));
  EXPECT_THAT(copy.GetChild(0).Position(), IsNear({190, 65, 0}));

  auto& scaler = canvas.GetSceneObject().AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {100, 100};
  // The width gives a scale of 200 / 100 = 2, so the canvas is 100 x 50 units. The bar is then 100
  // - 20 = 80 wide, and its lower right corner (90, 15) lies at pixel (180, 30).
  Step();
  EXPECT_EQ(copy.GetRect().width, 80);
  EXPECT_THAT(copy.GetChild(0).Position(), IsNear({180, 30, 0}));

  // Setting one corner must keep the opposite one, which was at (-20 / 2, -5) = (-10, -5) from its
  // anchor.
  copy.SetOffsetMin({0, -50});
  EXPECT_EQ(copy.OffsetMax(), Vector2(-10, -5));
  // The local position counts from the parent's middle, the anchored one from the top edge, 25
  // units higher: 0 - 25 = -25.
  copy.SetLocalPosition({7, 0, 0});
  EXPECT_EQ(copy.AnchoredPosition(), Vector2(7, -25));
}

TEST_F(Canvases, ThePictureFollowsEveryKindOfChange) {
  Tile& red = AddTile(kRed);
  Tile& green = AddTile(kGreen);
  EXPECT_THAT(NextFrameAt(), IsColor(kGreen));
  green.GetTransform().SetAsFirstSibling();
  EXPECT_THAT(NextFrameAt(), IsColor(kRed));
  red.GetCanvasRenderer().SetAlpha(0.5F);
  // Half of red over the green beneath it.
  EXPECT_THAT(NextFrameAt(), IsColor({0.5, 0.5, 0, 1}));
  for (const float x : {30.0F, 60.0F}) {
    green.GetRectTransform().SetAnchoredPosition({x, 30});
    EXPECT_THAT(NextFrameAt(100 + static_cast<int>(x), 80), IsColor(kGreen));
  }
  // The reordering and both moves reused the first mesh.
  EXPECT_EQ(green.rebuilds, 1);
  red.SetEnabled(false);
  EXPECT_THAT(NextFrameAt(), IsColor(kBlack));

  // One that is switched off has no place in the batch, and must not write into another's.
  red.SetEnabled(true);
  green.GetCanvasRenderer().SetEnabled(false);
  Step();
  green.GetRectTransform().SetAnchoredPosition({});
  // Red kept its alpha of 0.5 while it was off, and now blends with black because green, though
  // moved back here, is not drawn.
  EXPECT_THAT(NextFrameAt(), IsColor({0.5, 0, 0, 1}));
  red.GetSceneObject().DestroyImmediate();
  EXPECT_THAT(NextFrameAt(), IsColor(kBlack));
}

TEST_F(Canvases, AfterChangesOfSomeGraphicsItLooksAsIfBuiltAnew) {
  struct Look {
    Color color;
    Vector2 position;
  };
  std::vector<Look> looks;
  std::vector<Tile*> tiles;
  for (int i = 0; i < 6; ++i) {
    const float shade = static_cast<float>(i + 1) / 6;
    // Steps of 30 between tiles 20 wide leave gaps, so each tile's middle shows its own colour.
    looks.push_back({{shade, 1 - shade, 0.5F, 1}, {i * 30.0F - 75, 0}});
    tiles.push_back(&AddTile(looks.back().color, looks.back().position));
  }
  Step();
  // One or two at a time, in the middle of the batch, so that most frames write just those; and a
  // tile added between them, which merges the batch anew.
  const std::vector<std::vector<std::size_t>> changes{{2}, {3}, {1, 4}, {}, {2}, {5}};
  for (std::size_t frame = 0; frame < changes.size(); ++frame) {
    for (const std::size_t i : changes[frame]) {
      looks[i] = {{0.2F * frame, 0.1F * i, 1, 1}, {looks[i].position.x, 10.0F * frame - 30}};
      tiles[i]->SetColor(looks[i].color);
      tiles[i]->GetRectTransform().SetAnchoredPosition(looks[i].position);
    }
    // The empty entry stands for the frame that adds a tile. That tile goes into looks but not
    // into tiles, as no later entry changes it.
    if (changes[frame].empty()) {
      looks.push_back({kBlue, {0, 35}});
      AddTile(kBlue, looks.back().position);
    }
    Step();
  }
  const Image changed = Gpu::ReadPixels(nullptr);

  // The first canvas must go dark, or its tiles would be in the second picture too.
  canvas.GetSceneObject().SetActive(false);
  Canvas& fresh = SceneObject::Create("fresh").AddComponent<Canvas>();
  for (const auto& [color, position] : looks) AddTile(fresh, color, position);
  Step();
  const Image built = Gpu::ReadPixels(nullptr);
  // Checks the fresh picture on its own first, so that two equally wrong pictures can't pass as
  // equal.
  for (const auto& [color, position] : looks) {
    const Vector2 middle = position + Vector2(100, 50);
    EXPECT_THAT(built.GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)),
                IsColor(color));
  }
  EXPECT_EQ(changed.pixels, built.pixels);
}

TEST_F(Canvases, NeighboursWithOneTextureAreOneDraw) {
  const auto atlas = MakeCounted<Texture2D>(2, 2);
  // Runs of equal texture are two, two and one, hence three draws. The last tile can't join the
  // first two, as all overlap and order matters.
  for (const bool textured : {true, true, false, false, true}) {
    AddTile(kWhite).texture = textured ? atlas : nullptr;
  }
  const std::uint64_t before = Gpu::DrawCount();
  Step();
  EXPECT_EQ(Gpu::DrawCount() - before, 3U);
}

TEST_F(Canvases, ANestedOneDrawsByItsOwnOrder) {
  // Without a canvas of its own, red would lie under green, the later sibling.
  AddTile(kRed).GetSceneObject().AddComponent<Canvas>().sortingOrder = 1;
  AddTile(kGreen);
  EXPECT_THAT(NextFrameAt(), IsColor(kRed));
}

TEST_F(Canvases, BeforeACameraItCoversTheSamePixels) {
  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
  // The camera is turned so that the canvas has to follow it. The tile still covers x 140 to 160
  // and y 60 to 80, which puts 158 inside and 162 outside, for drawing and for hit tests alike.
  camera.GetTransform().SetEulerAngles({20, 70, 0});
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = camera;
  const RectTransform& tile = AddTile(kGreen, {50, 20}).GetRectTransform();
  EXPECT_THAT(NextFrameAt(158, 78), IsColor(kGreen));
  EXPECT_THAT(NextFrameAt(162, 78), IsColor(kBlack));
  EXPECT_TRUE(tile.ContainsScreenPoint({158, 78}, &camera));
  EXPECT_FALSE(tile.ContainsScreenPoint({162, 78}, &camera));
}

}  // namespace
}  // namespace kv

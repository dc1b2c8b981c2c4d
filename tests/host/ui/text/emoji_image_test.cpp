/*
 * Checks the graphic that draws emoji, both as vertices and as pixels on the screen. It can show
 * one emoji by number, through SetEmojiIndex, or draw the records of a rich text, through Init and
 * AddEmoji. SetUp boots the game with the fixture's atlases and puts one image of 40 by 20 in the
 * middle of the canvas. After a change a test lets a frame pass, by Drawn or NextFrameAt, before
 * it looks at the result.
 */
#include "host/ui/text/emoji_image.h"

#include <cmath>

#include "emoji_fixture.h"
#include "engine/scene/game_time.h"
#include "host/ui/text/emoji_utils.h"

namespace kv {
namespace {

using testing::StartsWith;

class EmojiImages : public EmojiGame {
 protected:
  void SetUp() override {
    Start();
    MakeCanvas();
    // EmojiUtils.Init comes after Start, which writes the bundles with the profile and readies
    // their loader.
    Run(R"(
      EmojiUtils.Init()
      local object = Engine.SceneObject("emoji")
      object.transform:SetParent(canvas.transform, false)
      image = object:AddComponent(EmojiImage)
      image.transform.sizeDelta = Engine.Vector2(40, 20)
    )");
    image = Eval<Handle<EmojiImage>>("image");
  }

  // The frame has to run first, because the mesh is rebuilt in it. A span owns no vertices, so
  // call this again after each change.
  std::span<const UIVertex> Drawn() {
    Step();
    return image->GetCanvasRenderer().GetMesh().Vertices();
  }

  Handle<EmojiImage> image;
};

TEST_F(EmojiImages, OneEmojiFillsTheRectangleWithItsFirstFrame) {
  // The second value is the expected uv1: the number of frames and the width of the whole strip.
  // For 200 that is 2 frames of 1/8, so 0.25; for 201 it is 4 of 1/8, so 0.5. A still emoji has
  // (1, 1), whatever its width in the atlas.
  const std::pair<int, Vector2> kCases[] = {{100, {1, 1}}, {200, {2, 0.25}}, {201, {4, 0.5}}};
  for (const auto& [number, strip] : kCases) {
    Run(fmt::format("image:SetEmojiIndex({})", number));
    const auto vertices = Drawn();
    ASSERT_EQ(vertices.size(), 4U) << number;
    // Corners run clockwise from the upper left, the same order as the uv list of an emoji.
    const Vector3 corners[] = {{-20, 10, 1}, {20, 10, 1}, {20, -10, 1}, {-20, -10, 1}};
    std::shared_ptr<EmojiInfo> info;
    EmojiUtils::GetEmojiAsset(number, info);
    for (int k = 0; k < 4; ++k) {
      EXPECT_THAT(vertices[k].position, IsNear(corners[k])) << number << " corner " << k;
      EXPECT_EQ(vertices[k].uv0, info->uv[k]) << number << " corner " << k;
      EXPECT_EQ(vertices[k].uv1, strip) << number << " corner " << k;
      EXPECT_EQ(vertices[k].color, kWhite);
    }
    EXPECT_EQ(image->imageType, EmojiImageType::ePanel);
  }

  // A number without a record leaves the picture as it was.
  Run("image:SetEmojiIndex(202)");
  // Number 202 lies in the range of "moving" but has no entry in its list, so the atlas stays and
  // 201 is still drawn. Number 99 lies in no range: the atlas becomes null, yet the four old
  // vertices remain.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("EmojiImage SetEmojiIndex Error!!!")));
  EXPECT_EQ(image->GetEmojiAsset(), EmojiUtils::GetEmojiAsset("moving").Get());
  EXPECT_EQ(Drawn()[0].uv1, Vector2(4, 0.5));
  Run("image:SetEmojiIndex(99)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("EmojiImage SetEmojiIndex Error!!!")));
  EXPECT_EQ(image->GetEmojiAsset(), nullptr);
  EXPECT_EQ(Drawn().size(), 4U);
}

TEST_F(EmojiImages, AnAnimatedEmojiChangesFrameWithTheTimeAlone) {
  const std::pair<int, std::vector<Color>> kCases[] = {
      {200, {kRed, kGreen}}, {201, {kBlue, kWhite, kRed, kGreen}}, {102, {kBlue}}};
  for (const auto& [number, frames] : kCases) {
    // The number is set once and nothing touches the image afterwards, so a change of colour can
    // come from the clock alone. The still emoji 102 has to stay blue throughout.
    Run(fmt::format("image:SetEmojiIndex({})", number));
    int checked = 0;
    for (int i = 0; i < 40; ++i) {
      const Color shown = NextFrameAt(100, 50);
      // Close to a change, rounding could make the shader and FrameAt disagree. The skipped band
      // is a tenth of each frame, about 4 of the 40 samples, so more than 30 should remain to be
      // compared.
      if (NearAFrameChange()) continue;
      ASSERT_THAT(shown, IsColor(FrameAt(frames))) << number << " at " << Time::Now();
      ++checked;
    }
    EXPECT_GT(checked, 30);
  }
}

TEST_F(EmojiImages, InitCoversTheParentWithTheAtlasMaterial) {
  // With its pivot at the upper left, the parent's rectangle runs from 0 to 60 and from -30 to 0.
  // The image matches it only if Init takes over the pivot along with the size.
  Run(R"(
    parent = Engine.SceneObject("parent"):AddComponent(Engine.RectTransform)
    parent:SetParent(canvas.transform, false)
    parent.sizeDelta = Engine.Vector2(60, 30)
    parent.pivot = Engine.Vector2(0, 1)
    image:Init(parent, EmojiUtils.GetEmojiAsset("faces"), 0)
  )");
  const auto& parent = *Eval<Handle<RectTransform>>("parent");
  Step();
  EXPECT_EQ(&image->GetTransform().Parent()->GetSceneObject(), &parent.GetSceneObject());
  EXPECT_EQ(image->GetRectTransform().GetRect(), parent.GetRect());
  EXPECT_THAT(image->GetTransform().LocalPosition(), IsNear({0, 0, 0}));
  EXPECT_EQ(image->EmojiMaterial(), EmojiUtils::GetEmojiAsset("faces")->emojiMat.Get());
  EXPECT_EQ(image->imageType, EmojiImageType::eNormal);

  // Either missing argument makes Init log an error and stop before it takes the type 1.
  Run("image:Init(nil, EmojiUtils.GetEmojiAsset('faces'), 1)");
  Run("image:Init(parent, nil, 1)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("EmojiImage Init Error!!!"),
                                            StartsWith("EmojiImage Init Error!!!")));
  EXPECT_EQ(image->imageType, EmojiImageType::eNormal);
}

TEST_F(EmojiImages, ARichTextsRecordsDrawOnceTheyAreMeasured) {
  const Handle<EmojiAsset> faces = EmojiUtils::GetEmojiAsset("faces");
  image->Init(Eval<RectTransform*>("canvas.transform"), faces, EmojiImageType::eNormal);
  // Builds a record the way a measured text leaves it: a square of 10 whose lower left corner is
  // at the given point. EmojiVertex supplies the texture data for each corner.
  const auto record = [&](int number, Vector2 at) {
    auto emoji = std::make_shared<EmojiReplaceInfo>();
    emoji->emojiAsset = faces;
    emoji->emojiInfo = faces->GetEmojiInfo(number);
    std::array<UIVertex, 4> corners;
    const Vector2 offsets[] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
      corners[k] = EmojiVertex(*emoji->emojiInfo, k, {at + offsets[k], 0});
    }
    emoji->replaceVertices = corners;
    image->AddEmoji(emoji);
  };
  // The origin is at pixel (100, 50), so this square covers columns 70 to 80 and the next one 120
  // to 130; the pixels read below are their middles.
  record(100, {-30, -5});
  record(101, {20, -5});
  image->AddEmoji(std::make_shared<EmojiReplaceInfo>());  // not measured yet
  image->SetVerticesDirty();
  EXPECT_THAT(NextFrameAt(75, 50), IsColor(kRed));
  EXPECT_THAT(NextFrameAt(125, 50), IsColor(kGreen));
  // Two records of 4 corners make 8; the unmeasured one adds none.
  EXPECT_EQ(image->GetCanvasRenderer().GetMesh().VertexCount(), 8);

  // Whatever material the graphic is given, it draws with the atlas's.
  image->SetMaterial(nullptr);
  EXPECT_THAT(NextFrameAt(75, 50), IsColor(kRed));

  // Clearing needs no SetVerticesDirty from the caller: the next frame is already empty.
  image->ClearEmojis();
  EXPECT_THAT(NextFrameAt(75, 50), IsColor(kBlack));
  EXPECT_EQ(image->GetCanvasRenderer().GetMesh().VertexCount(), 0);
}

TEST_F(EmojiImages, AScriptDrawsARecordThatItMakesFromAnAtlas) {
  // Lua counts from 1, so uv[k] pairs with the k-th corner, again clockwise from the upper left.
  // The corners must carry the texture data themselves, as emojiInfo is left unset and the drawing
  // does not need it.
  Run(R"(
    local faces = EmojiUtils.GetEmojiAsset("faces")
    image:Init(canvas.transform, faces, EmojiImageType.eNormal)
    local info = faces:GetEmojiInfo(faces.startIndex)
    emoji = EmojiReplaceInfo()
    emoji.emojiAsset = faces
    local corners = {}
    for k, at in ipairs({{-30, 5}, {-20, 5}, {-20, -5}, {-30, -5}}) do
      local corner = Engine.UIVertex()
      corner.position = Engine.Vector3(at[1], at[2], 0)
      corner.uv0 = info.uv[k]
      corner.uv1 = Engine.Vector2(info.frameCount, 1)
      corners[k] = corner
    end
    emoji.replaceVertices = corners
    image:AddEmoji(emoji)
  )");
  EXPECT_THAT(NextFrameAt(75, 50), IsColor(kRed));
  EXPECT_EQ(Eval<float>("emoji.replaceVertices[3].position.x"), -20);
  EXPECT_TRUE(Eval<bool>("emoji.emojiInfo == nil and emoji.emojiAsset.assetName == 'faces'"));

  // Corners come four at a time, and none take the measured ones away.
  EXPECT_THAT(ErrorOf("emoji.replaceVertices = { Engine.UIVertex() }"),
              HasSubstr("an emoji has 4 corners, not 1"));
  // The refused assignment leaves the old corners in place, while an empty list is accepted and
  // makes the record count as unmeasured again.
  EXPECT_EQ(Eval<int>("#emoji.replaceVertices"), 4);
  Run("emoji.replaceVertices = {}; image:SetVerticesDirty()");
  EXPECT_THAT(NextFrameAt(75, 50), IsColor(kBlack));
}

TEST_F(EmojiImages, ScriptsReachTheToolkitsMembersThroughTheEmojiTypes) {
  // Calling a type as a function makes the component together with a scene object of its own,
  // named after the type in the panel's case. The sum of 2 below is the red of 1 plus 1 for
  // raycastTarget, which a new panel has switched on.
  Run(R"(
    image.raycastTarget = false
    image.imageType = 1
    panel = EmojiPanel()
    panel.color = Engine.Color(1, 0, 0, 1)
  )");
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(Eval<int>("image.imageType"), 1);
  EXPECT_EQ(Eval<std::string>("panel.sceneObject.name"), "EmojiPanel");
  EXPECT_EQ(Eval<float>("panel.color.r + (panel.raycastTarget and 1 or 0)"), 2);
  EXPECT_TRUE(Eval<bool>("EmojiUtils() ~= nil and EmojiImage().transform ~= nil"));
}

}  // namespace
}  // namespace kv

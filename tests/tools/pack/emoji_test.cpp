// The emoji that a game ships, as the guide describes them, packed by kvpack and shown by kvhost.
#include "engine/assets/image.h"
#include "engine/base/files.h"
#include "support/bundles.h"
#include "support/pixels.h"
#include "tools/pack/packing.h"

namespace kv {
namespace {

using testing::HasSubstr;

using PackedEmoji = Packing;

// Follows the chain from the profile to the atlas asset and on to its picture, first in the packed
// bundles, then in a run of the host.
TEST_F(PackedEmoji, AProfileAndAnAtlasReachThePicker) {
  constexpr Color kYellow{1, 1, 0, 1};
  // The picture is 128 pixels wide, so a step of 0.25 in u is one emoji of 32. The whole picture
  // is yellow, which makes any emoji drawn from it easy to tell from the black around it.
  WriteAssets({{"ui/emoji/emoji_profiler.asset", R"({ "type": "EmojiProfiler", "emojiAssetCount": 1,
                 "allEmojiAssetInfos": [{ "indexStart": 1, "emojiCount": 2, "assetName": "faces" }] })"},
               {"ui/emoji/faces.asset", R"({ "type": "EmojiAsset", "assetName": "faces",
                 "startIndex": 1, "emojiCount": 2, "emojiTexture": { "asset": "ui/emoji/faces.png" },
                 "emojiInfoList": [
                   { "uv": [[0, 1], [0.25, 1], [0.25, 0], [0, 0]], "size": [32, 32] },
                   { "uv": [[0.25, 1], [0.5, 1], [0.5, 0], [0.25, 0]], "size": [32, 32],
                     "frameCount": 3 }] })"},
               {"ui/emoji/faces.png", PlainPng(128, 32, kYellow)}});
  // Index 2 is the second entry, as the profile starts at 1. Its frame count of 3 and its right
  // edge at 0.5 differ from the first entry's, so the printed line shows which one was found.
  game.Write("resources/lua/main.lua", R"(function main()
    KvAssetBundleLoader.Instance():Init()
    EmojiUtils.Init()
    local atlas, info = EmojiUtils.GetEmojiAsset(2, nil)
    print("emoji", atlas.name, info.frameCount, info.uv[2].x)
    local canvas = Engine.SceneObject("canvas")
    canvas:AddComponent(Engine.Canvas)
    local panel = Engine.SceneObject("Picker"):AddComponent(EmojiPanel)
    panel.transform:SetParent(canvas.transform, false)
    panel.transform.sizeDelta = Engine.Vector2(160, 80)
    panel:SetLayoutParams(4, 2, 4, 4, 8, 8, 32, 32)
    panel:AddEmojiGroup("faces", 0, 2)
    panel:UpdatePanel()
    return {}
  end)");
  Pack();
  // The atlas asset and its picture are in separate bundles, so the reference must be recorded as
  // a dependency.
  EXPECT_THAT(DependenciesOf("ui_emoji_faces.asset.ab"),
              testing::Contains("ui_emoji_faces.png.ab"));

  const auto screenshot = game.Path() / "shot.png";
  const ProcessResult run = Process({KV_HOST_PATH, game.Path(), "--headless", "--frames", "3",
                                     "--data", game.Path() / "data", "--screenshot", screenshot})
                                .Finish();
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.output, HasSubstr("emoji\tfaces\t3\t0.5\n"));
  // The two emoji fill the first two cells of the picker, in the middle of the screen.
  const Image shot = DecodeImage(AsBytes(ReadFile(screenshot)));
  // Four cells of 32, three gaps of 8 and two margins of 4 fill the panel's 160, so cells repeat
  // every 40 pixels. 580 and 620 are the middles of the first two, 600 lies in the gap between
  // them, and 660 is in the third cell, which stays empty.
  EXPECT_THAT(shot.GetPixel(580, 380), IsColor(kYellow));
  EXPECT_THAT(shot.GetPixel(600, 380), IsColor(kBlack));
  EXPECT_THAT(shot.GetPixel(620, 380), IsColor(kYellow));
  EXPECT_THAT(shot.GetPixel(660, 380), IsColor(kBlack));
}

}  // namespace
}  // namespace kv

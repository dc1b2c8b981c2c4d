// A game with an emoji profile and two atlases in its bundles, and a canvas to show them on.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/game_time.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "host/ui/text/rich_text.h"
#include "support/bundles.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {

// Numbers 100 to 103 are the still emoji of "faces", one pixel each: red, green, blue, white.
// Numbers 200 to 202 belong to "moving", whose list holds only 200, two frames (red, then green)
// of 1/8 of its width, and 201, four frames (blue, white, red, green) from 1/4 on. The profile's
// third row names an atlas that does not exist, and a fourth row lies beyond the rows in use.
class EmojiGame : public Game {
 protected:
  // Scripts set these for the whole process, as the game would over a restart; each test starts
  // from the values that it found.
  void TearDown() override {
    RichText::SetIsEmojiOn(richTextDefaults_.emojiOn);
    RichText::SetYOffset(richTextDefaults_.yOffset);
    RichText::SetEmojiFormatStr(richTextDefaults_.emojiFormat);
    Game::TearDown();
  }

  // The JSON of one emoji whose first frame covers texture columns [u0, u1).
  static std::string EmojiJson(float u0, float u1, int frames, Vector2 size = {32, 32}) {
    return fmt::format(
        R"({{"uv": [[{0}, 1], [{1}, 1], [{1}, 0], [{0}, 0]], "size": [{2}, {3}], "frameCount": {4}}})",
        u0, u1, size.x, size.y, frames);
  }
  static std::string Strip(const std::vector<Color>& colors) {
    Image image = Image::Filled(static_cast<int>(colors.size()), 1, kWhite);
    for (std::size_t x = 0; x < colors.size(); ++x)
      image.SetPixel(static_cast<int>(x), 0, colors[x]);
    return std::string(AsText(EncodePng(image)));
  }
  static std::string Atlas(std::string_view name, int start, int count,
                           const std::vector<std::string>& emoji) {
    std::string list;
    for (const std::string& each : emoji) list += (list.empty() ? "" : ", ") + each;
    return fmt::format(R"({{"type": "EmojiAsset", "assetName": "{0}", "startIndex": {1},
        "emojiCount": {2}, "emojiTexture": {{"asset": "ui/emoji/{0}.png"}},
        "emojiInfoList": [{3}]}})",
                       name, start, count, list);
  }

  // Writes the bundles, boots, and initialises the bundle loader. More bundles may replace these.
  void Start(std::vector<TestBundle> more = {}) {
    constexpr std::string_view kPoint = R"({"filter": "point"})";
    std::vector<TestBundle> bundles = {
        {"profile.ab",
         {{"ui/emoji/emoji_profiler.asset", R"({"type": "EmojiProfiler", "emojiAssetCount": 3,
            "allEmojiAssetInfos": [
              {"indexStart": 100, "emojiCount": 4, "assetName": "faces"},
              {"indexStart": 200, "emojiCount": 3, "assetName": "moving"},
              {"indexStart": 300, "emojiCount": 2, "assetName": "missing"},
              {"indexStart": 400, "emojiCount": 1, "assetName": "faces"}]})"}}},
        {"faces.ab",
         {{"ui/emoji/faces.asset", Atlas("faces", 100, 4,
                                         {EmojiJson(0, 0.25, 1), EmojiJson(0.25, 0.5, 1),
                                          EmojiJson(0.5, 0.75, 1), EmojiJson(0.75, 1, 1)})},
          {"ui/emoji/faces.png", Strip({kRed, kGreen, kBlue, kWhite})},
          {"ui/emoji/faces.png.meta", std::string(kPoint)}}},
        {"moving.ab",
         {{"ui/emoji/moving.asset",
           Atlas("moving", 200, 3, {EmojiJson(0, 0.125, 2), EmojiJson(0.25, 0.375, 4)})},
          {"ui/emoji/moving.png",
           Strip({kRed, kGreen, kBlue, kWhite, kRed, kGreen, kBlack, kBlack})},
          {"ui/emoji/moving.png.meta", std::string(kPoint)}}},
    };
    for (TestBundle& bundle : more) {
      std::erase_if(bundles, [&](const TestBundle& old) { return old.name == bundle.name; });
      bundles.push_back(std::move(bundle));
    }
    WriteBundles(folder, bundles);
    Boot();
    Run("KvAssetBundleLoader.Instance():Init()");
  }

  // An overlay canvas 200 by 100 pixels, with the events that reach its graphics.
  void MakeCanvas() {
    Screen::SetSize(200, 100);
    Run(R"(
      canvas = Engine.SceneObject("canvas")
      canvas:AddComponent(Engine.Canvas)
      canvas:AddComponent(Engine.UI.GraphicRaycaster)
    )");
  }

  static int References(std::string_view bundle) {
    return KvAssetBundleLoader::Instance()->ReferenceCountOf(bundle);
  }
  static Color NextFrameAt(int x, int y) {
    Step();
    return Gpu::ReadPixels(nullptr).GetPixel(x, y);
  }
  // The colour that the shader shows now, of an emoji's frames: they run at 8 a second, on a clock
  // that goes on from one test to the next.
  static Color FrameAt(const std::vector<Color>& frames) {
    const float frame = std::floor(static_cast<float>(Time::Now()) * 8);
    return frames[static_cast<std::size_t>(frame) % frames.size()];
  }
  static bool NearAFrameChange() {
    const float phase = static_cast<float>(Time::Now()) * 8;
    return phase - std::floor(phase) < 0.05F || std::ceil(phase) - phase < 0.05F;
  }

 private:
  struct RichTextStatics {
    bool emojiOn = RichText::s_IsEmojiOn;
    float yOffset = RichText::s_YOffset;
    std::string emojiFormat = RichText::emojiFormatStr;
  };
  RichTextStatics richTextDefaults_;
};

}  // namespace kv

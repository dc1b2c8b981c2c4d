/*
 * Packs folders of small images and reads the resulting bundles back, to check the sheet, the
 * sprite list beside it and the sprite asset. The first test compares pixels, the second which
 * files join an atlas, and the third that both lists of sprites agree. Each test writes its files,
 * calls Pack, and only then looks at the bundles.
 */
#include <fmt/core.h>

#include "engine/assets/image.h"
#include "engine/base/json.h"
#include "support/bundles.h"
#include "tools/pack/packing.h"

namespace kv {
namespace {

using Atlases = Packing;

// No two pixels are alike, within an image or across them.
Image Numbered(int number) {
  // The sizes vary up to 13 by 11: number 0 gives 1 by 1, number 1 gives 8 by 6.
  Image image = Image::Filled(1 + number * 7 % 13, 1 + number * 5 % 11, kWhite);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Red holds the image, green the column and blue the row, each a whole step of 255, so that
      // they survive eight-bit PNG exactly.
      image.SetPixel(x, y, {number / 255.F, x / 255.F, y / 255.F, 0.5F});
    }
  }
  return image;
}

TEST_F(Atlases, EverySpriteKeepsItsPixelsWithinARimOfItsOwnEdge) {
  constexpr int kCount = 30;
  for (int i = 0; i < kCount; ++i) {
    game.Write(fmt::format("assets/UI/Atlas/Icon{}.png", i), AsText(EncodePng(Numbered(i))));
  }
  Pack();

  const Image sheet = DecodeImage(AsBytes(Entry("ui_atlas.png.ab", "ui/atlas.png")));
  const auto sprites =
      Json::Parse(Entry("ui_atlas.png.ab", "ui/atlas.png.meta"), "").At("sprites").Elements();
  ASSERT_EQ(sprites.size(), kCount);
  for (const Json& sprite : sprites) {
    const std::string name = sprite.At("name").AsText();
    ASSERT_THAT(name, testing::StartsWith("icon"));
    // The name leads back to the source image ("icon7" to 7), so the test does not depend on the
    // order of the sprites.
    const Image image = Numbered(std::stoi(name.substr(4)));
    std::vector<int> rect;
    for (const Json& number : sprite.At("rect").Elements()) rect.push_back(number.AsInteger());
    // The position is free, but the size must be the source's own: nothing is trimmed or turned.
    ASSERT_THAT(rect, testing::ElementsAre(testing::_, testing::_, image.width, image.height));

    // Runs one pixel past every edge. There the clamp expects the nearest edge pixel again, so x =
    // -1 must equal column 0. Such a rim keeps neighbours from bleeding in when the sheet is
    // sampled with filtering.
    for (int y = -1; y <= image.height; ++y) {
      for (int x = -1; x <= image.width; ++x) {
        ASSERT_EQ(
            sheet.GetPixel(rect[0] + x, rect[1] + y),
            image.GetPixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1)))
            << name << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(Atlases, AFolderGivesOnlyItsOwnPlainImages) {
  // The inner folder becomes an atlas of its own, the picture with sprites in its sidecar stays as
  // it is, and a picture that is merely called atlas is no atlas.
  WriteAssets({{"atlas/a.png", PlainPng(1, 1)},
               {"atlas/inner/b.png", PlainPng(1, 1)},
               {"atlas/notes.txt", ""},
               {"atlas/ready.png", PlainPng(4, 4)},
               {"atlas/ready.png.meta", R"({"sprites": [{"name": "r", "rect": [0, 0, 2, 2]}]})"},
               {"maps/atlas.png", PlainPng(1, 1)}});
  Pack();

  EXPECT_EQ(BundleList(),
            "atlas.asset,atlas.png.ab\r\natlas.png,atlas.png.ab\r\n"
            "atlas/inner.asset,atlas_inner.png.ab\r\natlas/inner.png,atlas_inner.png.ab\r\n"
            "atlas/notes.txt,atlas_notes.txt.ab\r\natlas/ready.png,atlas_ready.png.ab\r\n"
            "maps/atlas.png,maps_atlas.png.ab\r\n");
  // Passed through byte for byte, not encoded again.
  EXPECT_EQ(Entry("atlas_ready.png.ab", "atlas/ready.png"), PlainPng(4, 4));
}

TEST_F(Atlases, ASpriteAssetBesideThePictureListsItsSpritesInTheSameOrder) {
  WriteAssets({{"UI/Atlas/Common/Zed.png", PlainPng(2, 2)},
               {"UI/Atlas/Common/Btn_OK.png", PlainPng(3, 3)},
               {"UI/Atlas/Shop/coin.png", PlainPng(1, 1)}});
  // Assigns one atlas folder to a named bundle; its sprite asset must follow it there.
  game.Write("game.json", R"({"bundles": {"ui.ab": ["UI/Atlas/Shop/"]}})");
  Pack();
  EXPECT_THAT(Bundles(), testing::Contains("ui.ab"));
  EXPECT_THAT(BundleList(), testing::HasSubstr("ui/atlas/shop.asset,ui.ab\r\n"));

  const Json asset = Json::Parse(Entry("ui_atlas_common.png.ab", "ui/atlas/common.asset"), "");
  EXPECT_EQ(asset.At("type").AsText(), "Sdf.SpriteAsset");
  EXPECT_EQ(asset.At("spriteSheet").At("asset").AsText(), "ui/atlas/common.png");
  const auto sprites = asset.At("sprites").Elements();
  const auto inSidecar =
      Json::Parse(Entry("ui_atlas_common.png.ab", "ui/atlas/common.png.meta"), "")
          .At("sprites")
          .Elements();
  ASSERT_EQ(sprites.size(), 2U);
  ASSERT_EQ(inSidecar.size(), 2U);
  // Compares the lists entry by entry, since a sprite's place in one must be its place in the
  // other.
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(sprites[i].At("asset").AsText(), "ui/atlas/common.png");
    EXPECT_EQ(sprites[i].At("name").AsText(), inSidecar[i].At("name").AsText());
  }
  // The asset refers to the picture, but both lie in this bundle, so no dependency arises.
  EXPECT_EQ(DependenciesOf("ui_atlas_common.png.ab"), Names{});
}

}  // namespace
}  // namespace kv

#include "engine/assets/image_scaling.h"

#include "support/engine.h"

namespace kv {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kClear{0, 0, 1, 0};

TEST(ImageScaling, KeepsTheProportionsAndAveragesByAlpha) {
  // Red, and from x = 203 a transparent blue, which must not tint the red.
  Image image = Image::Filled(400, 200, kRed);
  for (int y = 0; y < 200; ++y) {
    for (int x = 203; x < 400; ++x) image.SetPixel(x, y, kClear);
  }
  image.SetPixel(0, 0, {0, 1, 0, 1});

  const Image scaled = ScaledToFit(image, 64);
  EXPECT_EQ(scaled.width, 64);
  EXPECT_EQ(scaled.height, 32);
  EXPECT_EQ(scaled.pixels.size(), 64U * 32 * 4);
  EXPECT_EQ(scaled.GetPixel(31, 16), kRed);
  // Half of the six columns under x = 32 are red.
  EXPECT_THAT(ToVector(scaled.GetPixel(32, 16)), IsNear({1, 0, 0}, 0.01F));
  EXPECT_NEAR(scaled.GetPixel(32, 16).a, 0.5F, 0.01F);
  EXPECT_EQ(scaled.GetPixel(33, 16).a, 0);

  const Image half = ScaledToFit(image, 200);
  // One green among three red.
  EXPECT_THAT(ToVector(half.GetPixel(0, 0)), IsNear({0.75F, 0.25F, 0}, 0.01F));

  const Image line = ScaledToFit(Image::Filled(1000, 1, kRed), 10);
  EXPECT_EQ(line.width, 10);
  EXPECT_EQ(line.height, 1);
}

TEST(ImageScaling, LeavesWhatFitsAsItIs) {
  const Image image = Image::Filled(30, 20, kRed);
  for (const int maxSide : {30, 100, 0, -1}) {
    const Image same = ScaledToFit(image, maxSide);
    EXPECT_EQ(same.width, 30);
    EXPECT_EQ(same.pixels, image.pixels);
  }
}

}  // namespace
}  // namespace kv

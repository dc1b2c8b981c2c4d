#include "engine/assets/texture_sampling.h"

#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

// Red and green on the left, blue and white on the right, both from the bottom.
Handle<Texture2D> Square() {
  Image image = Image::Filled(2, 2, kRed);
  image.SetPixel(0, 1, kGreen);
  image.SetPixel(1, 0, kBlue);
  image.SetPixel(1, 1, kWhite);
  return MakeCounted<Texture2D>(image);
}

TEST_F(Engine, BilinearSamplesBlendTheFourNearestCentresAndWrapAtTheEdges) {
  const auto texture = Square();
  struct Case {
    float u, v;
    WrapMode wrap;
    Color expected;
  };
  const Case cases[] = {
      {0.25F, 0.25F, WrapMode::Repeat, kRed},
      {0.75F, 0.75F, WrapMode::Repeat, kWhite},
      {0.5F, 0.25F, WrapMode::Repeat, {0.5F, 0, 0.5F, 1}},
      {0.5F, 0.5F, WrapMode::Repeat, {0.5F, 0.5F, 0.5F, 1}},
      // At the corner of the first pixel, half of it comes from across the edge.
      {0, 0.25F, WrapMode::Repeat, {0.5F, 0, 0.5F, 1}},
      {0, 0.25F, WrapMode::Clamp, kRed},
      {-3, 5.25F, WrapMode::Clamp, kGreen},
      {1.25F, 0.25F, WrapMode::Repeat, kRed},
  };
  for (const Case& c : cases) {
    texture->wrapMode = c.wrap;
    EXPECT_THAT(GetPixelBilinear(*texture, c.u, c.v), IsColor(c.expected)) << c.u << ", " << c.v;
  }
  EXPECT_THAT(GetPixelBilinear(*texture, NAN, 0), IsColor({}));
  EXPECT_THAT(GetPixelBilinear(*texture, 1e30F, 0.25F), IsColor(kRed));
}

}  // namespace
}  // namespace kv

/*
 * Shrinks an image by averaging boxes of source pixels. Each output pixel gets a span of rows and
 * one of columns from Cover; the spans of neighbours meet without gap or overlap, so every source
 * pixel counts exactly once. Colour is summed weighted by alpha, and alpha is averaged by itself
 * over the whole box.
 */
#include "engine/assets/image_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kv {
namespace {

constexpr int kPixel = Image::kBytesPerPixel;

// The columns or rows of the source that output cell `i` of `count` covers, out of `size`.
struct Span {
  int begin;
  int end;
};

// Shrinking 10 cells to 4 gives 0-2, 2-5, 5-7 and 7-10, with the end left out. The product is
// taken in 64 bits, and a span has at least one cell even if count exceeds size.
Span Cover(int i, int count, int size) {
  const auto at = [&](int k) {
    return static_cast<int>(static_cast<std::int64_t>(k) * size / count);
  };
  return {at(i), std::max(at(i + 1), at(i) + 1)};
}

}  // namespace

Image ScaledToFit(const Image& image, int maxSide) {
  const int longer = std::max(image.width, image.height);
  if (maxSide < 1 || longer <= maxSide) return image;

  const double scale = static_cast<double>(maxSide) / longer;
  // Rounding could bring the shorter side to 0: 1000x2 fitted to 100 gives 0.2, which is raised to
  // 1.
  const int width = std::clamp(static_cast<int>(std::lround(image.width * scale)), 1, maxSide);
  const int height = std::clamp(static_cast<int>(std::lround(image.height * scale)), 1, maxSide);
  Image scaled{width, height, Bytes(static_cast<std::size_t>(height) * width * kPixel)};

  for (int y = 0; y < height; ++y) {
    const Span rows = Cover(y, height, image.height);
    for (int x = 0; x < width; ++x) {
      const Span columns = Cover(x, width, image.width);
      std::array<double, 3> colour{};
      double alpha = 0;
      for (int sy = rows.begin; sy < rows.end; ++sy) {
        const std::uint8_t* pixel = &image.pixels[static_cast<std::size_t>(sy) * image.RowBytes() +
                                                  static_cast<std::size_t>(columns.begin) * kPixel];
        for (int sx = columns.begin; sx < columns.end; ++sx, pixel += kPixel) {
          // An opaque red pixel beside a clear black one stays pure red, 255 * 255 / 255, with
          // alpha 128.
          for (int c = 0; c < 3; ++c) colour[c] += pixel[c] * static_cast<double>(pixel[3]);
          alpha += pixel[3];
        }
      }
      const int covered = (rows.end - rows.begin) * (columns.end - columns.begin);
      std::uint8_t* out = &scaled.pixels[static_cast<std::size_t>(y) * scaled.RowBytes() +
                                         static_cast<std::size_t>(x) * kPixel];
      for (int c = 0; c < 3; ++c) {
        // A box that is wholly transparent has no weight to divide by, so its colour is 0.
        out[c] = alpha > 0 ? static_cast<std::uint8_t>(std::lround(colour[c] / alpha)) : 0;
      }
      out[3] = static_cast<std::uint8_t>(std::lround(alpha / covered));
    }
  }
  return scaled;
}

}  // namespace kv

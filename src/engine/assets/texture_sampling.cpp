/*
 * Blends the four pixels around a point of a texture, after mapping their indices into the image
 * by the wrap mode.
 */
#include "engine/assets/texture_sampling.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr float kFarOutside = 1 << 24;  // in pixels; any farther and an int would not hold it

int Wrapped(int index, int size, WrapMode mode) {
  if (mode == WrapMode::Clamp) return std::clamp(index, 0, size - 1);
  // In C++ the remainder takes the sign of the index: for size 4, -1 gives -1, which becomes 3.
  const int rest = index % size;
  return rest < 0 ? rest + size : rest;
}

}  // namespace

Color GetPixelBilinear(const Texture2D& texture, float u, float v) {
  const Image& image = texture.GetImage();
  const float x = std::clamp(u * static_cast<float>(image.width) - 0.5F, -kFarOutside, kFarOutside);
  const float y =
      std::clamp(v * static_cast<float>(image.height) - 0.5F, -kFarOutside, kFarOutside);
  // A NaN passes through the clamp, and turning it into an int would be undefined.
  if (std::isnan(x) || std::isnan(y)) return {};
  const float left = std::floor(x);
  const float bottom = std::floor(y);
  const Vector2 share(x - left, y - bottom);
  const WrapMode mode = texture.wrapMode;
  // With u = 0 and width 4, x is -0.5: Repeat blends columns 3 and 0 half and half, Clamp takes
  // column 0 twice.
  const int x0 = Wrapped(static_cast<int>(left), image.width, mode);
  const int x1 = Wrapped(static_cast<int>(left) + 1, image.width, mode);
  const int y0 = Wrapped(static_cast<int>(bottom), image.height, mode);
  const int y1 = Wrapped(static_cast<int>(bottom) + 1, image.height, mode);
  const auto at = [&](int px, int py) { return ToVector(image.GetPixel(px, py)); };
  const Vector4 lower = glm::mix(at(x0, y0), at(x1, y0), share.x);
  const Vector4 upper = glm::mix(at(x0, y1), at(x1, y1), share.x);
  return ToColor(glm::mix(lower, upper, share.y));
}

}  // namespace kv

/*
 * Holds the pixel operations of Image and chooses a decoder by a file's first bytes. Pixels lie as
 * rows of RGBA bytes without padding, so every access comes down to a row number times RowBytes
 * plus four bytes per column. The decoders fill an image row by row through GrowToRow, which lets
 * memory follow the data.
 */
#include "engine/assets/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/codecs/codecs.h"
#include "engine/base/error.h"

namespace kv {
namespace {

using Pixel = std::array<std::uint8_t, Image::kBytesPerPixel>;

// Clamps to 0..1 and rounds, so 0.5 gives 127.5 and then 128. NaN fails the comparison and becomes
// 0, and never reaches lround.
std::uint8_t ToByte(float channel) {
  return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0F) * 255)) : 0;
}

Pixel ToPixel(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// In an image 10 wide, (3, 2) lies at 2 * 40 + 3 * 4 = 92.
std::size_t OffsetOf(const Image& image, int x, int y) {
  if (x < 0 || x >= image.width || y < 0 || y >= image.height) {
    throw Error(ErrorKind::OutOfRange, "({}, {}) is outside an image of {}x{}", x, y, image.width,
                image.height);
  }
  return y * image.RowBytes() + static_cast<std::size_t>(x) * Image::kBytesPerPixel;
}

}  // namespace

// Takes 64 bits so that a decoder's unsigned sizes arrive unchanged and are refused here, before
// they are narrowed.
void Image::CheckSize(std::int64_t width, std::int64_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
    throw Error(ErrorKind::Format, "an image cannot be {}x{}: each side must be from 1 to {}",
                width, height, kMaxSide);
  }
}

Image Image::Filled(int width, int height, Color color) {
  CheckSize(width, height);
  Image image{width, height, {}};
  image.pixels.resize(height * image.RowBytes());
  const Pixel pixel = ToPixel(color);
  for (auto at = image.pixels.begin(); at != image.pixels.end();) {
    at = std::ranges::copy(pixel, at).out;
  }
  return image;
}

Color Image::GetPixel(int x, int y) const {
  const std::uint8_t* pixel = &pixels[OffsetOf(*this, x, y)];
  return ToColor(Vector4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0F);
}

void Image::SetPixel(int x, int y, Color color) {
  std::ranges::copy(ToPixel(color), &pixels[OffsetOf(*this, x, y)]);
}

// With an odd height the middle row stays: of 5 rows, 0 and 4 are swapped, then 1 and 3.
void Image::FlipVertically() {
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* row = &pixels[y * RowBytes()];
    std::swap_ranges(row, row + RowBytes(), &pixels[(height - 1 - y) * RowBytes()]);
  }
}

// Reserves up to four times what is needed, but no more than the whole image. At 100x100, row 0
// reserves 1600 bytes, row 4 8000, row 20 33600 and row 84 the full 40000. The pointer holds only
// until a later call grows the buffer; asking for a row that exists changes nothing.
std::uint8_t* GrowToRow(Image& image, int y) {
  const std::size_t end = (y + 1) * image.RowBytes();
  if (end > image.pixels.capacity()) {
    image.pixels.reserve(std::min(4 * end, image.height * image.RowBytes()));
  }
  if (end > image.pixels.size()) image.pixels.resize(end);
  return &image.pixels[y * image.RowBytes()];
}

bool IsGif(ByteSpan file) { return AsText(file).starts_with("GIF"); }

Image DecodeImage(ByteSpan file) {
  if (AsText(file).starts_with("\x89PNG")) return DecodePng(file);
  if (AsText(file).starts_with("\xff\xd8")) return DecodeJpeg(file);
  if (IsGif(file)) return DecodeGif(file);
  throw Error(ErrorKind::Format, "this is no PNG, JPEG or GIF image");
}

}  // namespace kv

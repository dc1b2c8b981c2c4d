// Pixels in memory, and the file formats they come in. Any thread may use all of this.
#pragma once

#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace kv {

struct Image {
  static constexpr int kMaxSide = 8192;
  static constexpr int kBytesPerPixel = 4;

  // Both throw for a side below 1 or above kMaxSide.
  static void CheckSize(std::int64_t width, std::int64_t height);
  static Image Filled(int width, int height, Color color);

  // From the lower left corner; outside the image these throw.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void FlipVertically();
  std::size_t RowBytes() const { return static_cast<std::size_t>(width) * kBytesPerPixel; }

  int width = 0;
  int height = 0;
  Bytes pixels;  // RGBA, bottom row first, as texture coordinates run
};

bool IsGif(ByteSpan file);

// PNG, JPEG, or the first frame of a GIF, told apart by content. A damaged file throws a Format
// error, and memory grows with the pixels really decoded, not with what a header claims.
Image DecodeImage(ByteSpan file);

Bytes EncodePng(const Image& image);
Bytes EncodeJpeg(const Image& image, int quality);

}  // namespace kv

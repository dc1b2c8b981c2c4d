// Images that shaders sample.
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/image.h"
#include "engine/base/math.h"

namespace kv {

enum class FilterMode { Point, Bilinear, Trilinear };  // Trilinear brings mipmaps
enum class WrapMode { Repeat, Clamp };

class Texture : public Asset {
  KV_TYPE(Asset)

 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Repeat;
};

// A texture whose pixels are in memory.
class Texture2D : public Texture {
  KV_TYPE(Texture)

 public:
  Texture2D(int width, int height);  // white; throws for a size that no texture can have
  explicit Texture2D(Image image);

  int Width() const override { return image_.width; }
  int Height() const override { return image_.height; }

  const Image& GetImage() const { return image_; }
  void SetImage(Image image);
  // Takes the file's pixels and size. For a damaged file it logs why, stays as it is and says
  // false.
  bool LoadImage(ByteSpan file);

  Color GetPixel(int x, int y) const { return image_.GetPixel(x, y); }
  void SetPixel(int x, int y, Color color);

 private:
  Image image_;
};

}  // namespace kv

/*
 * Builds and changes textures held in memory; LoadImage goes through SetImage, which like SetPixel
 * ends in MarkChanged.
 */
#include "engine/assets/texture.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/guarded.h"

namespace kv {

const Type Texture::kType = Describe<Texture>("Engine.Texture");
const Type Texture2D::kType = Describe<Texture2D>("Engine.Texture2D");

Texture2D::Texture2D(int width, int height) : image_(Image::Filled(width, height, kWhite)) {}

Texture2D::Texture2D(Image image) { SetImage(std::move(image)); }

void Texture2D::SetImage(Image image) {
  // The check comes before the move, so a size that throws leaves the old pixels in place.
  Image::CheckSize(image.width, image.height);
  image_ = std::move(image);
  MarkChanged();
}

bool Texture2D::LoadImage(ByteSpan file) {
  return Guarded([&] { SetImage(DecodeImage(file)); });
}

void Texture2D::SetPixel(int x, int y, Color color) {
  image_.SetPixel(x, y, color);
  MarkChanged();
}

}  // namespace kv

/*
 * Finds the card's storage for either kind of texture, uploading an image whose revision has moved
 * on, and binds it with the texture's own filter and wrap modes. Where there is no usable storage,
 * a single white pixel takes its place.
 */
#include "engine/graphics/gl/textures.h"

#include "engine/graphics/gl/surface.h"

namespace kv {
namespace {

struct Texture2DCopy : Asset::DeviceCopy {
  TextureStorage storage;
};

void Upload(TextureStorage& storage, const Image& image) {
  storage.Store(image.width, image.height, GL_RGBA, image.pixels.data());
}

TextureStorage* StorageOf(const Texture2D& texture) {
  auto& copy = texture.DeviceCopyAs<Texture2DCopy>();
  if (copy.revision != texture.Revision()) {
    copy.revision = texture.Revision();
    Upload(copy.storage, texture.GetImage());
  }
  return copy.storage.IsUsable() ? &copy.storage : nullptr;
}

TextureStorage* StorageOf(Texture* texture) {
  if (const auto* inMemory = As<Texture2D>(texture)) return StorageOf(*inMemory);
  if (const auto* drawn = As<RenderTexture>(texture)) {
    // The pointer outlives this local share because the texture's device copy holds the surface
    // too.
    if (const auto surface = Surface::Of(*drawn)) return &surface->Pixels();
  }
  return nullptr;
}

TextureStorage& White() {
  static TextureStorage white;
  if (!white.IsUsable()) Upload(white, Image::Filled(1, 1, kWhite));
  return white;
}

}  // namespace

void BindTexture(int unit, Texture* texture, const TextureStorage& drawnInto) {
  TextureStorage* storage = StorageOf(texture);
  // Sampling a texture while drawing into it gives undefined results in GL, so the target's own
  // storage is turned away here.
  if (storage && storage != &drawnInto) {
    storage->Bind(unit, texture->filterMode, texture->wrapMode);
  } else {
    White().Bind(unit, FilterMode::Point, WrapMode::Repeat);
  }
}

}  // namespace kv

/*
 * Resolves what a sprite tag names: Find loads the asset from its folder, IndexOf turns a sprite's
 * name into an index, and SpriteAt turns an index into the sprite. The -1 of IndexOf can go
 * straight to SpriteAt, which gives null for it.
 */
#include "engine/text/sprite_asset.h"

#include <algorithm>
#include <array>

#include "engine/assets/resources.h"
#include "engine/base/describe.h"

namespace kv {

const Type SpriteAsset::kType = Describe<SpriteAsset>("Sdf.SpriteAsset")
                                    .Field<&SpriteAsset::sprites>("sprites")
                                    .Field<&SpriteAsset::spriteSheet>("spriteSheet")
                                    .Field<&SpriteAsset::material>("material");

// Texts look their sprite assets up at every rebuild, so a short name is put together in place.
Handle<SpriteAsset> SpriteAsset::Find(std::string_view name) {
  std::array<char, 128> buffer{};
  // The folder takes 14 characters, so names of up to 114 fit the buffer; a longer one pays for a
  // string.
  if (kFolder.size() + name.size() > buffer.size()) {
    return Resources::Load<SpriteAsset>(std::string(kFolder).append(name));
  }
  const auto end = std::ranges::copy(name, std::ranges::copy(kFolder, buffer.begin()).out).out;
  // The view carries its length, so no terminator is needed.
  return Resources::Load<SpriteAsset>(std::string_view(buffer.begin(), end));
}

const Sprite* SpriteAsset::SpriteAt(int index) const {
  if (index < 0 || std::cmp_greater_equal(index, sprites.size())) return nullptr;
  return sprites[index].Get();
}

int SpriteAsset::IndexOf(std::string_view name) const {
  // Empty places are skipped, but they still count towards the index.
  const auto found = std::ranges::find_if(
      sprites, [&](const Handle<Sprite>& sprite) { return sprite && sprite->Name() == name; });
  return found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
}

}  // namespace kv

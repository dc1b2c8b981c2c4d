#include "engine/text/sprite_asset.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/describe.h"

namespace kv {

const Type SpriteAsset::kType = Describe<SpriteAsset>("Sdf.SpriteAsset")
                                    .Field<&SpriteAsset::sprites>("sprites")
                                    .Field<&SpriteAsset::spriteSheet>("spriteSheet")
                                    .Field<&SpriteAsset::material>("material");

Handle<SpriteAsset> SpriteAsset::Find(std::string_view name) {
  return Resources::Load<SpriteAsset>(std::string(kFolder).append(name));
}

const Sprite* SpriteAsset::SpriteAt(int index) const {
  if (index < 0 || std::cmp_greater_equal(index, sprites.size())) return nullptr;
  return sprites[index].Get();
}

int SpriteAsset::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find_if(
      sprites, [&](const Handle<Sprite>& sprite) { return sprite && sprite->Name() == name; });
  return found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
}

}  // namespace kv

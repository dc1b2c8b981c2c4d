// The pictures that texts on distance fields show among their glyphs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"

namespace kv {

// A list of sprites on one sheet, and the material that draws them. A text's sprite tag names one
// of the built-in resources in kFolder: <sprite="icons" index=2> is the third sprite of
// "Sprite Assets/icons". In a game folder it is a data asset of the type "Sdf.SpriteAsset".
class SpriteAsset : public DataAsset {
  KV_TYPE(DataAsset)

 public:
  static constexpr std::string_view kFolder = "Sprite Assets/";

  // None when there is no such resource.
  static Handle<SpriteAsset> Find(std::string_view name);

  // Null for an index out of range, and for an empty place.
  const Sprite* SpriteAt(int index) const;
  // That of the first sprite of the name; -1 when there is none.
  int IndexOf(std::string_view name) const;

  std::vector<Handle<Sprite>> sprites;
  Handle<Texture2D> spriteSheet;
  Handle<Material> material;  // none for the toolkit's default
};

}  // namespace kv

// Graphics that show a sprite, or a whole texture.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace kv {

// Scripts and scene files know it as "Engine.UI.Image".
class UIImage : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  // A pointer passes through pixels whose alpha is below this.
  float alphaHitTestMinimumThreshold = 0;

  Sprite* GetSprite() const;
  void SetSprite(Handle<Sprite> sprite);
  // Shown in place of the sprite while it is set.
  void SetOverrideSprite(Handle<Sprite> sprite);
};

class RawImage : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  Texture* GetTexture() const;
  void SetTexture(Handle<Texture> texture);
};

}  // namespace kv

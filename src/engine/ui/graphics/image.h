// Graphics that show a sprite, or a whole texture.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace kv {

// Scripts and scene files know it as "Engine.UI.Image". The sprite is stretched over the rectangle,
// except for its border, of which a pixel takes one unit. Without a sprite, or with the empty one,
// it is a plain colour.
class UIImage : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  // A pointer passes through pixels whose alpha is below this.
  float alphaHitTestMinimumThreshold = 0;

  Sprite* GetSprite() const { return sprite_.Get(); }
  void SetSprite(Handle<Sprite> sprite);
  // Shown in place of the sprite while it is set.
  Sprite* GetOverrideSprite() const { return overrideSprite_.Get(); }
  void SetOverrideSprite(Handle<Sprite> sprite);

  Texture* MainTexture() const override;
  bool IsHitAt(Vector2 localPoint) const override;

 protected:
  void OnPopulateMesh(MeshBuilder& toFill) override;

 private:
  const Sprite* ShownSprite() const;  // null unless it has a texture
  void Replace(Handle<Sprite>& held, Handle<Sprite> sprite);

  Handle<Sprite> sprite_;
  Handle<Sprite> overrideSprite_;
};

class RawImage : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  Texture* GetTexture() const { return texture_.Get(); }
  void SetTexture(Handle<Texture> texture);
  // The part of the texture that is shown, in shares of its size.
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uvRect);

  Texture* MainTexture() const override { return GetTexture(); }

 protected:
  void OnPopulateMesh(MeshBuilder& toFill) override;

 private:
  Handle<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace kv

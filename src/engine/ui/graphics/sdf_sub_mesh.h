// Draws the sprites that a text on distance fields shows from one sheet.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace kv {

// On a child of the text's object, which it makes, in the text's own space. Pointers pass through.
class SdfSubMesh : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  SdfSubMesh();

  // Four corners a quad, clockwise from the upper left; copied.
  void SetQuads(std::span<const UIVertex> corners, Handle<Material> material,
                Handle<Texture2D> sheet);
  void Clear() { SetQuads({}, nullptr, nullptr); }

  Texture* MainTexture() const override { return sheet_.Get(); }

 protected:
  Handle<Material> MaterialForRendering() const override { return material_; }
  void OnPopulateMesh(MeshBuilder& toFill) override;

 private:
  std::vector<UIVertex> corners_;
  Handle<Material> material_;
  Handle<Texture2D> sheet_;
};

}  // namespace kv

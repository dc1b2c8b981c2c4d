// The text on distance fields that a canvas draws.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/ui/graphics/sdf_sub_mesh.h"
#include "engine/ui/graphics/sdf_text.h"

namespace kv {

// Glyphs come from the font's distance-field atlas and are drawn with the built-in material
// "materials/distance_field_text", unless another is set. Sprites are drawn by SdfSubMesh children,
// one for each sheet, after the glyphs.
class SdfTextUI : public SdfText {
  KV_TYPE(SdfText)

 public:
  Texture* MainTexture() const override;

 protected:
  Handle<Material> MaterialForRendering() const override;
  void OnPopulateMesh(MeshBuilder& toFill) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The sprites that use one material and sheet.
  struct SpriteBatch {
    Handle<Material> material;
    Handle<Texture2D> sheet;
    std::vector<UIVertex> corners;
  };

  void ShowSprites(float scaleFactor);
  SpriteBatch& BatchFor(const Handle<Material>& material, const Handle<Texture2D>& sheet);
  SdfSubMesh& SubMeshAt(std::size_t at);

  std::vector<SpriteBatch> batches_;  // those beyond `usedBatches_` are kept for their memory
  std::size_t usedBatches_ = 0;
  std::vector<Handle<SdfSubMesh>> subMeshes_;
  bool adoptedSubMeshes_ = false;
  Action atlasListener_;
  bool ignoresAtlasRebuilds_ = false;  // while the mesh is made
};

}  // namespace kv

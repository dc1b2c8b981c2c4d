// A user-interface element that draws something, and that pointers can hit.
#pragma once

#include "engine/base/callback.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_rebuild.h"
#include "engine/ui/graphics/canvas_renderer.h"

namespace kv {

// Its mesh is rebuilt only after it was marked dirty. Overrides of the behaviour callbacks must
// call these.
class Graphic : public UIBehaviour, public CanvasElement {
  KV_TYPE(UIBehaviour)

 public:
  bool raycastTarget = true;

  Color GetColor() const;
  void SetColor(Color color);
  Material* GetMaterial() const;  // null for the default one
  void SetMaterial(Handle<Material> material);
  virtual Texture* MainTexture() const { return nullptr; }

  Canvas* GetCanvas() const;  // the nearest enabled one above
  CanvasRenderer& GetCanvasRenderer() const;

  virtual void SetVerticesDirty();
  // Told at every SetVerticesDirty, also while the graphic is disabled.
  Action verticesDirtied;
  virtual void SetMaterialDirty();
  void Rebuild(CanvasUpdate step) override;

  // Asked for a point that lies within the rectangle, in the graphic's own space.
  virtual bool IsHitAt(Vector2 /*localPoint*/) const { return true; }

 protected:
  // Fills the empty builder; unless overridden, with one quad over the rectangle.
  virtual void OnPopulateMesh(MeshBuilder& toFill);
  // What the canvas draws with: the material set, or a default of the graphic's own.
  virtual Handle<Material> MaterialForRendering() const { return material_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;
  void OnParentChanged() override;

 private:
  void RebuildMesh();

  Color color_ = kWhite;
  Handle<Material> material_;
  bool verticesDirty_ = false;
};

// The base of the graphics that a game puts on its screens.
class MaskableGraphic : public Graphic {
  KV_TYPE(Graphic)
};

}  // namespace kv

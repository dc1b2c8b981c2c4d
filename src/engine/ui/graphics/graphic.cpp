/*
 * Carries a graphic from a changed property to a mesh in its canvas renderer. Setters and
 * callbacks mark it dirty and queue it; the rebuild later calls Rebuild, which fills a mesh, lets
 * the effects alter it and hands it over with the material.
 */
#include "engine/ui/graphics/graphic.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/mesh_effect.h"

namespace kv {

const Type Graphic::kType = Describe<Graphic>("Engine.UI.Graphic")
                                .Needs<CanvasRenderer>()
                                .Field<&Graphic::color_>("color")
                                .Field<&Graphic::material_>("material")
                                .Field<&Graphic::raycastTarget>("raycastTarget");
const Type MaskableGraphic::kType = Describe<MaskableGraphic>("Engine.UI.MaskableGraphic");
const Type MeshEffect::kType = Describe<MeshEffect>("Engine.UI.MeshEffect");

Color Graphic::GetColor() const { return color_; }

void Graphic::SetColor(Color color) {
  if (std::exchange(color_, color) != color) SetVerticesDirty();
}

Material* Graphic::GetMaterial() const { return material_.Get(); }

void Graphic::SetMaterial(Handle<Material> material) {
  material_ = std::move(material);
  SetMaterialDirty();
}

Canvas* Graphic::GetCanvas() const {
  for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
    auto* canvas = at->GetSceneObject().GetComponent<Canvas>();
    // The graphic's own object counts too, and disabled canvases are passed over.
    if (canvas && canvas->IsEnabled()) return canvas;
  }
  return nullptr;
}

CanvasRenderer& Graphic::GetCanvasRenderer() const {
  return GetSceneObject().GetOrAddComponent<CanvasRenderer>();
}

void Graphic::SetVerticesDirty() {
  verticesDirty_ = true;
  // A disabled graphic is not queued; OnEnable marks it again.
  if (IsActiveAndEnabled()) CanvasRebuild::MarkGraphic(*this);
  verticesDirtied.Notify();
}

// Every rebuild hands the material over.
void Graphic::SetMaterialDirty() {
  if (IsActiveAndEnabled()) CanvasRebuild::MarkGraphic(*this);
}

void Graphic::Rebuild(CanvasUpdate step) {
  // The graphic may have been disabled since it was marked.
  if (step != CanvasUpdate::PreRender || !IsActiveAndEnabled()) return;
  // The flag is cleared first, so a mark made while the mesh is being filled is kept for another
  // round.
  if (std::exchange(verticesDirty_, false)) RebuildMesh();
  GetCanvasRenderer().SetMaterial(MaterialForRendering(), MainTexture());
}

void Graphic::RebuildMesh() {
  // Shared by all graphics to reuse its memory, so no mesh may be rebuilt from inside
  // OnPopulateMesh or an effect.
  static MeshBuilder mesh;
  mesh.Clear();
  OnPopulateMesh(mesh);
  // Effects run in component order, each on the result of the one before.
  for (Component* component : GetSceneObject().Components()) {
    auto* effect = As<MeshEffect>(component);
    if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh);
  }
  GetCanvasRenderer().SetMesh(mesh);
}

void Graphic::OnPopulateMesh(MeshBuilder& toFill) {
  toFill.AddRect(GetRectTransform().GetRect(), {0, 0, 1, 1}, color_);
}

void Graphic::OnEnable() { SetVerticesDirty(); }

void Graphic::OnDisable() {
  // Looked up without adding one, so that disabling does not create a renderer.
  if (auto* renderer = GetSceneObject().GetComponent<CanvasRenderer>()) renderer->Clear();
}

void Graphic::OnRectChanged() { SetVerticesDirty(); }

// The new canvas may have another scale.
void Graphic::OnParentChanged() {
  if (IsActiveAndEnabled()) SetVerticesDirty();
}

void MeshEffect::MarkGraphicDirty() const {
  if (auto* graphic = GetSceneObject().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace kv

/*
 * Registers the layout and drawing side of the UI with Lua: rect transforms, canvases and their
 * scaler, renderers, and the base classes of graphics. UIBehaviour and Graphic are bound as script
 * bases, so controls, images and texts bound elsewhere inherit their properties. Where a property
 * names a getter and a setter, a script's write runs the setter's code; where it names a getter
 * alone, no setter is bound.
 */
#include "bindings/engine/ui.h"
#include "engine/ui/graphics/canvas_rebuild.h"
#include "engine/ui/graphics/canvas_scaler.h"
#include "engine/ui/graphics/graphic.h"
#include "script/class.h"

namespace kv {

// The rect itself has only a getter. A script changes it through the anchors, pivot, offsets,
// position or size, each of which goes through its own setter.
void Lua_Engine_RectTransform::reg(lua_State* l) {
  using R = RectTransform;
  script::Class<R, Transform>(l, "Engine.RectTransform")
      .Method<&R::ScreenToLocal>("ScreenToLocal")
      .Method<&R::ContainsScreenPoint>("ContainsScreenPoint")
      .Property<&R::AnchorMin, &R::SetAnchorMin>("anchorMin")
      .Property<&R::AnchorMax, &R::SetAnchorMax>("anchorMax")
      .Property<&R::Pivot, &R::SetPivot>("pivot")
      .Property<&R::AnchoredPosition, &R::SetAnchoredPosition>("anchoredPosition")
      .Property<&R::SizeDelta, &R::SetSizeDelta>("sizeDelta")
      .Property<&R::OffsetMin, &R::SetOffsetMin>("offsetMin")
      .Property<&R::OffsetMax, &R::SetOffsetMax>("offsetMax")
      .Property<&R::GetRect>("rect");
}

// The scale factor goes through SetScaleFactor, while render mode, camera, plane distance and
// sorting order name the member directly. ForceUpdateCanvases is static, so a script calls it on
// the class and not on one canvas.
void Lua_Engine_Canvas::reg(lua_State* l) {
  script::Class<Canvas, Behaviour>(l, "Engine.Canvas")
      .Static<&Canvas::ForceUpdateCanvases>("ForceUpdateCanvases")
      .Property<&Canvas::renderMode>("renderMode")
      .Property<&Canvas::worldCamera>("worldCamera")
      .Property<&Canvas::planeDistance>("planeDistance")
      .Property<&Canvas::sortingOrder>("sortingOrder")
      .Property<&Canvas::ScaleFactor, &Canvas::SetScaleFactor>("scaleFactor");
}

// The using enum lines in these functions stay inside the function body, so enumerators of
// different enums that share a name do not clash.
void Lua_Engine_RenderMode::reg(lua_State* l) {
  using enum RenderMode;
  script::Enum<RenderMode>(
      l, "Engine.RenderMode",
      {{"ScreenSpaceOverlay", ScreenSpaceOverlay}, {"ScreenSpaceCamera", ScreenSpaceCamera}});
}

// Colour and alpha are two properties, each with its own getter and setter.
void Lua_Engine_CanvasRenderer::reg(lua_State* l) {
  script::Class<CanvasRenderer, Behaviour>(l, "Engine.CanvasRenderer")
      .Property<&CanvasRenderer::GetColor, &CanvasRenderer::SetColor>("color")
      .Property<&CanvasRenderer::GetAlpha, &CanvasRenderer::SetAlpha>("alpha");
}

// Gives rectTransform to the classes that name this one as their base, among them Graphic,
// Selectable, CanvasScaler and Shadow.
void Lua_Engine_UI_UIBehaviour::reg(lua_State* l) {
  script::Class<UIBehaviour, Behaviour>(l, "Engine.UI.UIBehaviour")
      .Property<&UIBehaviour::GetRectTransform>("rectTransform");
}

// The scaleFactor here is the scaler's own member, a different property from the one of the same
// name on Canvas.
void Lua_Engine_UI_CanvasScaler::reg(lua_State* l) {
  script::Class<CanvasScaler, UIBehaviour>(l, "Engine.UI.CanvasScaler")
      .Property<&CanvasScaler::uiScaleMode>("uiScaleMode")
      .Property<&CanvasScaler::scaleFactor>("scaleFactor")
      .Property<&CanvasScaler::referenceResolution>("referenceResolution")
      .Property<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight");
}

void Lua_Engine_UI_CanvasScaler_ScaleMode::reg(lua_State* l) {
  using enum CanvasScaler::ScaleMode;
  script::Enum<CanvasScaler::ScaleMode>(
      l, "Engine.UI.CanvasScaler.ScaleMode",
      {{"ConstantPixelSize", ConstantPixelSize}, {"ScaleWithScreenSize", ScaleWithScreenSize}});
}

// Colour and material are written through setters. The canvas and its renderer have getters only,
// so a script can look them up but not assign them here.
void Lua_Engine_UI_Graphic::reg(lua_State* l) {
  script::Class<Graphic, UIBehaviour>(l, "Engine.UI.Graphic")
      .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
      .Property<&Graphic::GetColor, &Graphic::SetColor>("color")
      .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
      .Property<&Graphic::raycastTarget>("raycastTarget")
      .Property<&Graphic::GetCanvas>("canvas")
      .Property<&Graphic::GetCanvasRenderer>("canvasRenderer");
}

// Adds no members, but must stay as the script base that Image, RawImage, Text and SdfText name.
void Lua_Engine_UI_MaskableGraphic::reg(lua_State* l) {
  script::Class<MaskableGraphic, Graphic>(l, "Engine.UI.MaskableGraphic");
}

// The steps of a canvas update, which a rebuild is given.
void Lua_Engine_UI_CanvasUpdate::reg(lua_State* l) {
  using enum CanvasUpdate;
  // A script sees just these two steps by name; a further step would need its own row.
  script::Enum<CanvasUpdate>(l, "Engine.UI.CanvasUpdate",
                             {{"PreRender", PreRender}, {"LatePreRender", LatePreRender}});
}

}  // namespace kv

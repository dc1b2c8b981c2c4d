/*
 * Registers the image graphics and the shadow effects with Lua. Image and RawImage extend
 * MaskableGraphic, while Shadow and Outline extend UIBehaviour and so do not get Graphic's
 * properties.
 */
#include "bindings/engine/ui.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/shadow.h"
#include "script/class.h"

namespace kv {

// The C++ type is UIImage, but scripts know it as Engine.UI.Image.
void Lua_Engine_UI_Image::reg(lua_State* l) {
  script::Class<UIImage, MaskableGraphic>(l, "Engine.UI.Image")
      .Property<&UIImage::GetSprite, &UIImage::SetSprite>("sprite")
      .Property<&UIImage::GetOverrideSprite, &UIImage::SetOverrideSprite>("overrideSprite")
      .Property<&UIImage::alphaHitTestMinimumThreshold>("alphaHitTestMinimumThreshold");
}

void Lua_Engine_UI_RawImage::reg(lua_State* l) {
  script::Class<RawImage, MaskableGraphic>(l, "Engine.UI.RawImage")
      .Property<&RawImage::GetTexture, &RawImage::SetTexture>("texture")
      .Property<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect");
}

// The getter and setter for the alpha switch differ slightly in name, UsesGraphicAlpha and
// SetUseGraphicAlpha.
void Lua_Engine_UI_Shadow::reg(lua_State* l) {
  script::Class<Shadow, UIBehaviour>(l, "Engine.UI.Shadow")
      .Property<&Shadow::EffectColor, &Shadow::SetEffectColor>("effectColor")
      .Property<&Shadow::EffectDistance, &Shadow::SetEffectDistance>("effectDistance")
      .Property<&Shadow::UsesGraphicAlpha, &Shadow::SetUseGraphicAlpha>("useGraphicAlpha");
}

// Inherits the effect colour, distance and alpha switch from Shadow.
void Lua_Engine_UI_Outline::reg(lua_State* l) {
  script::Class<Outline, Shadow>(l, "Engine.UI.Outline");
}

}  // namespace kv

// The binding classes of engine/ui.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_Engine_TextAnchor);
KV_BINDING(Lua_Engine_FontStyle);
KV_BINDING(Lua_Engine_HorizontalWrapMode);
KV_BINDING(Lua_Engine_VerticalWrapMode);
KV_BINDING(Lua_Engine_RectTransform);
KV_BINDING(Lua_Engine_Canvas);
KV_BINDING(Lua_Engine_RenderMode);
KV_BINDING(Lua_Engine_CanvasRenderer);
KV_BINDING(Lua_Engine_UI_UIBehaviour);
KV_BINDING(Lua_Engine_UI_CanvasScaler);
KV_BINDING(Lua_Engine_UI_CanvasScaler_ScaleMode);
KV_BINDING(Lua_Engine_UI_Graphic);
KV_BINDING(Lua_Engine_UI_MaskableGraphic);
KV_BINDING(Lua_Engine_UI_Text);
KV_BINDING(Lua_Engine_UI_Image);
KV_BINDING(Lua_Engine_UI_RawImage);
KV_BINDING(Lua_Engine_UI_Shadow);
KV_BINDING(Lua_Engine_UI_Outline);

}  // namespace kv

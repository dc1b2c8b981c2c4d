// The binding classes of engine/ui.
#pragma once

#include "bindings/binding.h"

namespace kv {

// Declares the binding classes through which Lua reaches the UI: text, canvas, graphics, controls,
// events and raycasters. The reg functions are spread over the sources in the ui folder, grouped
// by subject. Underscores in a class name mostly stand for the dots of the script name, so
// Lua_Engine_UI_CanvasScaler_ScaleMode registers Engine.UI.CanvasScaler.ScaleMode.
KV_BINDING(Lua_Engine_TextAnchor);
KV_BINDING(Lua_Engine_FontStyle);
KV_BINDING(Lua_Engine_HorizontalWrapMode);
KV_BINDING(Lua_Engine_VerticalWrapMode);
KV_BINDING(Lua_Engine_TextGenerationSettings);
KV_BINDING(Lua_Engine_UIVertex);
KV_BINDING(Lua_Engine_RectTransform);
KV_BINDING(Lua_Engine_Canvas);
KV_BINDING(Lua_Engine_RenderMode);
KV_BINDING(Lua_Engine_CanvasRenderer);
KV_BINDING(Lua_Engine_UI_UIBehaviour);
KV_BINDING(Lua_Engine_UI_CanvasScaler);
KV_BINDING(Lua_Engine_UI_CanvasScaler_ScaleMode);
KV_BINDING(Lua_Engine_UI_Graphic);
KV_BINDING(Lua_Engine_UI_MaskableGraphic);
KV_BINDING(Lua_Engine_UI_CanvasUpdate);

// The event data comes first, then the events that carry values, then the system, modules and
// raycasters.
KV_BINDING(Lua_Engine_UI_BaseEventData);
KV_BINDING(Lua_Engine_UI_AxisEventData);
KV_BINDING(Lua_Engine_UI_MoveDirection);
KV_BINDING(Lua_Engine_UI_PointerEventData);
KV_BINDING(Lua_Engine_UI_PointerEventData_InputButton);
KV_BINDING(Lua_Engine_UI_RaycastResult);
KV_BINDING(Lua_Engine_UI_EventTriggerType);
KV_BINDING(Lua_Engine_UI_ToolkitEventBase);
KV_BINDING(Lua_Engine_UI_ToolkitEvent);
// One class per argument type of ToolkitEvent. These do not follow the naming pattern above, as
// their script names come from the event type itself.
KV_BINDING(LuaEventList_bool);
KV_BINDING(LuaEventList_float);
KV_BINDING(LuaEventList_int);
KV_BINDING(LuaEventList_string);
KV_BINDING(LuaEventList_vector2);
KV_BINDING(LuaEventList_eventData);
KV_BINDING(Lua_Engine_UI_EventSystem);
KV_BINDING(Lua_Engine_UI_InputModule);
KV_BINDING(Lua_Engine_UI_GraphicRaycaster);
KV_BINDING(Lua_Engine_UI_PhysicsRaycaster);
KV_BINDING(Lua_Engine_UI_EventTrigger);
KV_BINDING(Lua_Engine_UI_EventTrigger_Entry);
KV_BINDING(Lua_Engine_UI_Text);
KV_BINDING(Lua_Engine_UI_Image);
KV_BINDING(Lua_Engine_UI_RawImage);
KV_BINDING(Lua_Engine_UI_Shadow);
KV_BINDING(Lua_Engine_UI_Outline);
KV_BINDING(Lua_Engine_UI_Selectable);
KV_BINDING(Lua_Engine_UI_Selectable_Transition);
KV_BINDING(Lua_Engine_UI_Button);
KV_BINDING(Lua_Engine_UI_Slider);
KV_BINDING(Lua_Engine_UI_Dropdown);

// The text on distance fields, which the last list registers.
KV_BINDING(Lua_Sdf_SdfText);
// Registered under the plain name SdfTextUI, with no prefix.
KV_BINDING(Lua_SdfTextUI);

}  // namespace kv

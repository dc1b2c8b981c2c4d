/*
 * Registers with Lua the data that UI events carry, along with the enums for directions, mouse
 * buttons and trigger types. BaseEventData is the common script base, so its used flag can be read
 * on axis and pointer data too. The three event data classes can be constructed from a script,
 * while a raycast result cannot. Fields are bound by naming the member, with no setter functions
 * in between.
 */
#include "bindings/engine/ui.h"
#include "engine/ui/events/event_handler.h"
#include "script/class.h"

namespace kv {

// The constructor is script::New for this type. The derived classes name their own, so a script
// that creates pointer data gets a full PointerEventData.
void Lua_Engine_UI_BaseEventData::reg(lua_State* l) {
  script::Class<BaseEventData>(l, "Engine.UI.BaseEventData")
      .Constructor<&script::New<BaseEventData>>()
      .Property<&BaseEventData::used>("used");
}

// Adds the direction and the vector of a move to the base data.
void Lua_Engine_UI_AxisEventData::reg(lua_State* l) {
  script::Class<AxisEventData, BaseEventData>(l, "Engine.UI.AxisEventData")
      .Constructor<&script::New<AxisEventData>>()
      .Property<&AxisEventData::moveDir>("moveDir")
      .Property<&AxisEventData::moveVector>("moveVector");
}

// None is a direction in its own right, so a script can tell no movement from the four sides
// without a nil check.
void Lua_Engine_UI_MoveDirection::reg(lua_State* l) {
  using enum MoveDirection;
  script::Enum<MoveDirection>(
      l, "Engine.UI.MoveDirection",
      {{"Left", Left}, {"Up", Up}, {"Right", Right}, {"Down", Down}, {"None", None}});
}

// The fields fall into groups: the pointer and its button, its positions and movement, click
// tracking, drag state, raycast hits, and the objects concerned.
void Lua_Engine_UI_PointerEventData::reg(lua_State* l) {
  using P = PointerEventData;
  script::Class<P, BaseEventData>(l, "Engine.UI.PointerEventData")
      .Constructor<&script::New<P>>()
      .Property<&P::pointerId>("pointerId")
      .Property<&P::button>("button")
      .Property<&P::position>("position")
      .Property<&P::delta>("delta")
      .Property<&P::pressPosition>("pressPosition")
      .Property<&P::scrollDelta>("scrollDelta")
      .Property<&P::clickCount>("clickCount")
      .Property<&P::clickTime>("clickTime")
      .Property<&P::eligibleForClick>("eligibleForClick")
      .Property<&P::dragging>("dragging")
      .Property<&P::useDragThreshold>("useDragThreshold")
      .Property<&P::pointerCurrentRaycast>("pointerCurrentRaycast")
      .Property<&P::pointerPressRaycast>("pointerPressRaycast")
      .Property<&P::pointerEnter>("pointerEnter")
      .Property<&P::pointerPress>("pointerPress")
      .Property<&P::pointerDrag>("pointerDrag")
      .Property<&P::hovered>("hovered");
}

// Shares the names Left and Right with MoveDirection. They are separate enums under separate
// script names, and using enum is kept inside each function so the two sets do not collide.
void Lua_Engine_UI_PointerEventData_InputButton::reg(lua_State* l) {
  using enum PointerEventData::InputButton;
  script::Enum<PointerEventData::InputButton>(
      l, "Engine.UI.PointerEventData.InputButton",
      {{"Left", Left}, {"Right", Right}, {"Middle", Middle}});
}

// Has no constructor bound, so scripts receive results and do not make them; RaycastAll on the
// event system is one source.
void Lua_Engine_UI_RaycastResult::reg(lua_State* l) {
  script::Class<RaycastResult>(l, "Engine.UI.RaycastResult")
      .Property<&RaycastResult::sceneObject>("sceneObject")
      .Property<&RaycastResult::eventCamera>("eventCamera")
      .Property<&RaycastResult::distance>("distance")
      .Property<&RaycastResult::worldPosition>("worldPosition");
}

// Each row ties a name to its enumerator, so the order of the rows does not decide which value a
// name gets. A type added to the enum needs a row here before scripts can name it.
void Lua_Engine_UI_EventTriggerType::reg(lua_State* l) {
  using enum EventTriggerType;
  script::Enum<EventTriggerType>(l, "Engine.UI.EventTriggerType",
                                 {{"PointerEnter", PointerEnter},
                                  {"PointerExit", PointerExit},
                                  {"PointerDown", PointerDown},
                                  {"PointerUp", PointerUp},
                                  {"PointerClick", PointerClick},
                                  {"Drag", Drag},
                                  {"Drop", Drop},
                                  {"Scroll", Scroll},
                                  {"UpdateSelected", UpdateSelected},
                                  {"Select", Select},
                                  {"Deselect", Deselect},
                                  {"Move", Move},
                                  {"InitializePotentialDrag", InitializePotentialDrag},
                                  {"BeginDrag", BeginDrag},
                                  {"EndDrag", EndDrag},
                                  {"Submit", Submit},
                                  {"Cancel", Cancel}});
}

}  // namespace kv

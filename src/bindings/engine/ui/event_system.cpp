/*
 * Registers the event system, input module, raycasters and event triggers with Lua. A script
 * reaches the running system through the static property current, and can then cast rays, change
 * the selection or adjust the drag threshold.
 */
#include "engine/ui/events/event_system.h"
#include "bindings/engine/ui.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/raycasters.h"
#include "script/class.h"

namespace kv {
namespace {

// Turns the engine's output parameter into a return value, which suits a script better. As a free
// function it is bound like a method, with the system as its first parameter.
std::vector<RaycastResult> RaycastAll(const EventSystem& system, const PointerEventData& data) {
  // Starts empty on every call, so hits from an earlier cast never mix in.
  std::vector<RaycastResult> results;
  system.RaycastAll(data, results);
  return results;
}

}  // namespace

// The selected object has a getter only; a script changes it by calling SetSelectedObject.
void Lua_Engine_UI_EventSystem::reg(lua_State* l) {
  script::Class<EventSystem, Behaviour>(l, "Engine.UI.EventSystem")
      .Method<&RaycastAll>("RaycastAll")
      .Method<&EventSystem::SetSelectedObject>("SetSelectedObject")
      .Property<&EventSystem::SelectedObject>("selectedObject")
      .Property<&EventSystem::pixelDragThreshold>("pixelDragThreshold")
      .StaticProperty<&EventSystem::Current>("current");
}

void Lua_Engine_UI_InputModule::reg(lua_State* l) {
  script::Class<InputModule, Behaviour>(l, "Engine.UI.InputModule")
      .Method<&InputModule::Move>("Move")
      .Method<&InputModule::Submit>("Submit")
      .Method<&InputModule::Cancel>("Cancel");
}

// Binds no members of its own, only the type and its Behaviour base.
void Lua_Engine_UI_GraphicRaycaster::reg(lua_State* l) {
  script::Class<GraphicRaycaster, Behaviour>(l, "Engine.UI.GraphicRaycaster");
}

void Lua_Engine_UI_PhysicsRaycaster::reg(lua_State* l) {
  script::Class<PhysicsRaycaster, Behaviour>(l, "Engine.UI.PhysicsRaycaster")
      .Property<&PhysicsRaycaster::eventMask>("eventMask");
}

void Lua_Engine_UI_EventTrigger::reg(lua_State* l) {
  script::Class<EventTrigger, Behaviour>(l, "Engine.UI.EventTrigger")
      .Method<&EventTrigger::AddEntry>("AddEntry")
      .Property<&EventTrigger::triggers>("triggers");
}

// Can be constructed from a script, unlike EventTrigger, whose binding names no constructor.
void Lua_Engine_UI_EventTrigger_Entry::reg(lua_State* l) {
  using Entry = EventTrigger::Entry;
  script::Class<Entry>(l, "Engine.UI.EventTrigger.Entry")
      .Constructor<&script::New<Entry>>()
      .Property<&Entry::eventID>("eventID")
      .Property<&Entry::callback>("callback");
}

}  // namespace kv

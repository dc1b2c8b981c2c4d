/*
 * Keeps the enabled event systems in a list whose front is the current one, and holds the selected
 * object of each system. Changing the selection sends Deselect and then Select through
 * EventDispatch, and raycasts are passed on to the raycasters.
 */
#include "engine/ui/events/event_system.h"

#include <memory>
#include <utility>

#include "engine/base/describe.h"
#include "engine/ui/events/event_dispatch.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/raycasters.h"

namespace kv {
namespace {

OrderedList<EventSystem>& EnabledSystems() {
  static auto& systems = *new OrderedList<EventSystem>;  // they may outlive static objects
  return systems;
}

}  // namespace

const Type EventSystem::kType = Describe<EventSystem>("Engine.UI.EventSystem")
                                    .Field<&EventSystem::pixelDragThreshold>("pixelDragThreshold");

EventSystem* EventSystem::Current() {
  const auto systems = EnabledSystems().Items();
  return systems.empty() ? nullptr : systems.front();
}

// A system that is switched off and on again joins at the back: with A and B enabled in that
// order, toggling A makes B current.
void EventSystem::OnEnable() { EnabledSystems().Append(*this, place_); }

void EventSystem::OnDisable() { EnabledSystems().Remove(place_); }

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
  Raycaster::CastAll(data.position, results);
}

InputModule* EventSystem::CurrentInputModule() const {
  auto* module = GetSceneObject().GetComponent<InputModule>();
  return module && module->IsActiveAndEnabled() ? module : nullptr;
}

SceneObject* EventSystem::SelectedObject() const { return selected_.Get(); }

void EventSystem::SetSelectedObject(SceneObject* object, BaseEventData* data) {
  // Held as a handle because the Deselect handlers run before it is used and may destroy the
  // object.
  const Handle<SceneObject> wanted = object;
  if (wanted == selected_) return;
  const auto blank = std::make_shared<BaseEventData>();
  BaseEventData& told = data ? *data : *blank;

  // The selection is emptied before the event goes out, so handlers find nothing selected, and a
  // selection found afterwards must be one that they made. That nested call has already sent its
  // own Select.
  EventDispatch::Send(std::exchange(selected_, nullptr), EventTriggerType::Deselect, told);
  if (selected_) return;
  selected_ = wanted;
  EventDispatch::Send(wanted, EventTriggerType::Select, told);
}

}  // namespace kv

/*
 * Finds the objects that take an event and calls the matching callbacks on their behaviours.
 * NearestTaker climbs from an object through its parents, and Send delivers to one object without
 * climbing. Both ask AsTaker, so the search and the delivery agree on what counts as a taker.
 */
#include "engine/ui/events/event_dispatch.h"

#include <algorithm>
#include <vector>

#include "engine/base/guarded.h"
#include "engine/scene/behaviour.h"

namespace kv {
namespace {

// Null unless the component is an enabled behaviour that takes the event.
EventHandler* AsTaker(Component* component, EventTriggerType type) {
  auto* behaviour = As<Behaviour>(component);
  if (!behaviour || !behaviour->IsActiveAndEnabled()) return nullptr;
  // Behaviour and EventHandler are unrelated bases of one object, so only a dynamic_cast can cross
  // from one to the other.
  auto* handler = dynamic_cast<EventHandler*>(behaviour);
  return handler && handler->Takes(type) ? handler : nullptr;
}

bool Takes(const SceneObject& object, EventTriggerType type) {
  return std::ranges::any_of(object.Components(),
                             [&](Component* component) { return AsTaker(component, type); });
}

void Deliver(EventHandler& handler, EventTriggerType type, BaseEventData& data) {
  // A cast to a reference throws std::bad_cast when the data is of the wrong kind. Send runs this
  // inside Guarded, so the mismatch ends this one delivery, not the loop over the takers.
  const auto pointer = [&]() -> auto& { return dynamic_cast<PointerEventData&>(data); };
  using enum EventTriggerType;
  switch (type) {
    case PointerEnter: return handler.OnPointerEnter(pointer());
    case PointerExit: return handler.OnPointerExit(pointer());
    case PointerDown: return handler.OnPointerDown(pointer());
    case PointerUp: return handler.OnPointerUp(pointer());
    case PointerClick: return handler.OnPointerClick(pointer());
    case Drag: return handler.OnDrag(pointer());
    case Drop: return handler.OnDrop(pointer());
    case Scroll: return handler.OnScroll(pointer());
    case UpdateSelected: return handler.OnUpdateSelected(data);
    case Select: return handler.OnSelect(data);
    case Deselect: return handler.OnDeselect(data);
    case Move: return handler.OnMove(dynamic_cast<AxisEventData&>(data));
    case InitializePotentialDrag: return handler.OnInitializePotentialDrag(pointer());
    case BeginDrag: return handler.OnBeginDrag(pointer());
    case EndDrag: return handler.OnEndDrag(pointer());
    case Submit: return handler.OnSubmit(data);
    case Cancel: return handler.OnCancel(data);
  }
}

}  // namespace

SceneObject* EventDispatch::ParentOf(const SceneObject& object) {
  const Transform* parent = object.GetTransform().Parent();
  return parent ? &parent->GetSceneObject() : nullptr;
}

Handle<SceneObject> EventDispatch::NearestTaker(const Handle<SceneObject>& from,
                                                std::initializer_list<EventTriggerType> types) {
  for (SceneObject* object = from.Get(); object; object = ParentOf(*object)) {
    // One match out of the list is enough. Asked for PointerDown or PointerClick, a parent that
    // takes only clicks wins over a grandparent that takes both.
    if (std::ranges::any_of(types, [&](auto type) { return Takes(*object, type); })) return object;
  }
  return nullptr;
}

void EventDispatch::Send(const Handle<SceneObject>& target, EventTriggerType type,
                         BaseEventData& data) {
  if (!target) return;
  // Listed first, since a handler may add and destroy components.
  std::vector<Handle<Component>> takers;
  for (Component* component : target->Components()) {
    if (AsTaker(component, type)) takers.emplace_back(component);
  }
  // Reset once per send, not per taker, so a later behaviour of the same object can see that an
  // earlier one set it. It also lets callers reuse one data object for many events.
  data.used = false;
  for (const Handle<Component>& taker : takers) {
    // Asked again because an earlier handler may have destroyed or disabled this component, or
    // changed what it takes. Components added meanwhile are not in the list and miss this event.
    if (EventHandler* handler = AsTaker(taker.Get(), type)) {
      Guarded([&] { Deliver(*handler, type, data); });
    }
  }
}

}  // namespace kv

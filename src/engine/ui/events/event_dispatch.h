// Carries an event to the behaviours that take it.
#pragma once

#include <initializer_list>

#include "engine/ui/events/event_handler.h"

namespace kv {

// No object, or a destroyed one, takes nothing. A handler may destroy anything, its own object
// included; what it throws is logged.
class EventDispatch {
 public:
  // The object itself or its nearest ancestor that takes one of the events.
  static Handle<SceneObject> NearestTaker(const Handle<SceneObject>& from,
                                          std::initializer_list<EventTriggerType> types);

  // To each behaviour of the object that takes it. The data must be of the event's kind.
  static void Send(const Handle<SceneObject>& target, EventTriggerType type, BaseEventData& data);

  static SceneObject* ParentOf(const SceneObject& object);
};

}  // namespace kv

/*
 * Turns component callbacks into HandleGameEvent calls for the derived class. Only the trigger
 * callbacks pass the tag filter; the collision and 2D events of the enum are not raised here.
 */
#include "host/sound/sound_event_handler.h"

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type SoundEventHandler::kType = Describe<SoundEventHandler>("SoundEventHandler")
                                          .Field<&SoundEventHandler::CollisionTag>("CollisionTag");

// The tag must be equal in full, and is read from the collider's own object.
bool SoundEventHandler::Matches(const Collider& other) const {
  return CollisionTag.empty() || other.GetSceneObject().Tag() == CollisionTag;
}

void SoundEventHandler::OnTriggerEnter(Collider& other) {
  if (Matches(other)) HandleGameEvent(EmitterGameEvent::TriggerEnter);
}

void SoundEventHandler::OnTriggerExit(Collider& other) {
  if (Matches(other)) HandleGameEvent(EmitterGameEvent::TriggerExit);
}

}  // namespace kv

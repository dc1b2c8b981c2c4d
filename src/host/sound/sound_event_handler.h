// The base of the sound components that act on game events: start, destroy, enable, disable and
// colliders entering or leaving a trigger on the object.
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "host/sound/emitter_game_event.h"

namespace kv {

class SoundEventHandler : public Behaviour, public TriggerListener {
  KV_TYPE(Behaviour)

 public:
  std::string CollisionTag;  // empty: any collider counts

 protected:
  virtual void HandleGameEvent(EmitterGameEvent gameEvent) = 0;
  // The collider counts when there is no tag to match, or it carries the tag.
  bool Matches(const Collider& other) const;

  void OnStart() override { HandleGameEvent(EmitterGameEvent::ObjectStart); }
  void OnDestroy() override { HandleGameEvent(EmitterGameEvent::ObjectDestroy); }
  void OnEnable() override { HandleGameEvent(EmitterGameEvent::ObjectEnable); }
  void OnDisable() override { HandleGameEvent(EmitterGameEvent::ObjectDisable); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace kv

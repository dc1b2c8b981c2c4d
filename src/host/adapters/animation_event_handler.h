// Turns a clip's animation event into a call of one script function with the clip's name.
#pragma once

#include "engine/animation/animation_event.h"
#include "engine/base/callback.h"
#include "engine/scene/behaviour.h"
#include "script/script_value.h"

namespace kv {

// A clip's event reaches it by naming "Enter".
class AnimationEventHandler : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Given the sender, this component, and the event.
  using Handler = Callback<void(Object*, const AnimationEvent&)>;

  // With a function, the event gets one handler in place of all it had, which calls whatever
  // `luaFunc` holds then. Without one, `luaFunc` is emptied and later events call nothing.
  void Register(ScriptFunction func);
  // Releases the function at once and takes every handler off.
  void RemoveEvent();
  void Enter(const AnimationEvent& animationEvent);

  Handler AnimationEnterEvent;
  ScriptFunction luaFunc;
};

}  // namespace kv

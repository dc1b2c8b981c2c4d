// A shape that queries hit and that character controllers are stopped by.
#pragma once

#include "engine/base/bounds.h"
#include "engine/scene/behaviour.h"

namespace kv {

// It counts while it is enabled, on its object's layer and at its object's present pose.
class Collider : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // A trigger stops nothing, and tells who is inside it.
  bool IsTrigger() const;
  void SetTrigger(bool trigger);

  Bounds WorldBounds() const;
};

// For a behaviour that wants to hear of triggers. In each fixed step, the enabled listeners on the
// trigger's object and on the other collider's object are both told.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace kv

// A shape that queries hit and that character controllers are stopped by.
#pragma once

#include <memory>

#include "engine/base/bounds.h"
#include "engine/scene/behaviour.h"

namespace kv {

class ColliderShape;
struct CollisionBody;

// It counts while it is enabled, on its object's layer and at its object's present pose.
class Collider : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  ~Collider() override;

  // A trigger stops nothing, and tells who is inside it.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  Bounds WorldBounds() const;

 protected:
  Collider();

  // Sets a member that the shape depends on.
  template <class Value>
  void Reshape(Value& member, Value value) {
    member = std::move(value);
    Refresh();
  }

 private:
  friend struct CollisionBody;

  virtual ColliderShape WorldShape() const = 0;

  void OnEnable() final;
  void OnDisable() final;
  void OnTransformChanged() final { Refresh(); }
  void Refresh();

  bool isTrigger_ = false;
  std::unique_ptr<CollisionBody> body_;
};

// For a behaviour that wants to hear of triggers. In each fixed step, the enabled listeners on the
// trigger's object and on the other collider's object are both told. A visit also ends with an
// exit when one of the two is disabled, but without a word when one is destroyed.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace kv

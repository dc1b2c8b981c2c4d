// The moments in a component's life at which a sound component can act.
#pragma once

namespace kv {

// The values are those that scenes and scripts use.
enum class EmitterGameEvent {
  None = 0,
  ObjectStart = 1,
  ObjectDestroy = 2,
  TriggerEnter = 3,
  TriggerExit = 4,
  TriggerEnter2D = 5,
  TriggerExit2D = 6,
  CollisionEnter = 7,
  CollisionExit = 8,
  CollisionEnter2D = 9,
  CollisionExit2D = 10,
  ObjectEnable = 11,
  ObjectDisable = 12,
};

}  // namespace kv

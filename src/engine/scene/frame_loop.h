// One frame of the engine, in its fixed order.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace kv {

// Where the layers above the scene do their own work in a frame.
enum class Stage {
  Input,      // first, after the tasks posted by workers
  Physics,    // in each fixed step, after the behaviours
  Animation,  // after frame callbacks, delayed calls and routines
  Layout,     // after late callbacks and deferred destruction
  Drawing,    // then; routines waiting for EndOfFrame follow
  Shutdown,   // once, after the last scene object is gone: stop threads, let go of assets
};

class FrameLoop {
 public:
  // Runs a frame that began `realSeconds` after the one before. Game time advances by at most a
  // third of a second before scaling, so that a stall does not pile up fixed steps.
  static void Step(double realSeconds);

  static Action& At(Stage stage);

  // Tells every created behaviour on an active object, when the state changes.
  static void SetPaused(bool paused);

  // Destroys every scene object, oldest root first, runs Stage::Shutdown and frees what is left.
  static void ShutDown();
};

// Destroys the object later in this frame, before drawing, or after `delay` seconds of game time.
void Destroy(Object& object, float delay = 0);

}  // namespace kv

// The drawing stage of a frame: the enabled cameras by rising depth, and then the overlays. It
// makes no GL context unless one of them draws.
#pragma once

#include "engine/base/callback.h"

namespace kv {

class Camera;

class FrameDrawing {
 public:
  // For what belongs in one camera's image, after its scene; its target is still set.
  static inline Callback<void(Camera&)> afterScene;
  // For what lies over the images of all cameras. A listener sets its own target and view.
  static inline Action overlays;

  // Leaves the depth as it is. Without a context there is no picture to wipe, and it does nothing.
  static void BlackOutScreen();
  // The screen is blacked out before the overlays in every frame in which this was not called.
  static void NoteScreenDrawn();
};

}  // namespace kv

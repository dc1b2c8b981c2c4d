// Draws the canvases: those of a camera after its scene, and the overlays after all cameras.
#pragma once

#include "engine/graphics/gpu.h"

namespace kv {

// The view in which x and y are the screen's pixels, from its lower left corner.
View OverlayView();

}  // namespace kv

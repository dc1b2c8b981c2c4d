// Draws the canvases: those of a camera after its scene, and the overlays after all cameras.
#pragma once

#include "engine/graphics/gpu.h"

namespace kv {

// The view in which x and y are the screen's pixels, from its lower left corner.
View OverlayView();
// Makes the screen the target, in that view and with its depth cleared.
void BeginOverlay();

}  // namespace kv

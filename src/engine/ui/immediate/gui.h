// Immediate-mode labels: text that is asked for anew in every frame, and drawn over all canvases.
#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "engine/ui/immediate/gui_style.h"

namespace kv {

class Gui {
 public:
  // Fires once a frame. A behaviour listens while it is enabled.
  static Action& Pass();

  // Goes below the pass's previous label, starting at the screen's upper left corner. It wraps at
  // the right edge, has no background, and shows mark-up as it is. Throws outside the pass.
  static void Label(std::string_view text, const GUIStyle& style);
};

}  // namespace kv

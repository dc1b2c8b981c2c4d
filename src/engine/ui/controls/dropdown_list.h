// Builds the list that a drop-down opens.
#pragma once

#include "engine/ui/controls/dropdown.h"

namespace kv {

// A sheet over the whole of the outermost canvas, which a click closes, with a button for each
// option in the drop-down's own size and looks. Null when the drop-down is in no canvas.
SceneObject* OpenDropdownList(Dropdown& dropdown);

}  // namespace kv

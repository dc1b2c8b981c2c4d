// Plain shapes, made in code. They lie about the origin and measure 1 on each axis that they span,
// except that the capsule is 2 high.
#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/mesh.h"

namespace kv {

// "cube", "sphere", "capsule", "cylinder", "cone", "plane" (facing up) or "quad" (facing -z); none
// for another name. Any thread may ask.
std::optional<MeshData> MakePrimitive(std::string_view shape);

}  // namespace kv

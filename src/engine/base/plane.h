// A plane in space: the points q for which dot(normal, q) + distance is 0.
#pragma once

#include "engine/base/math.h"

namespace kv {

struct Plane {
  Vector3 normal;  // of any length
  float distance = 0;
};

}  // namespace kv

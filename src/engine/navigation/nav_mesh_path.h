// The answer to a path query.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace kv {

enum class NavMeshPathStatus {
  Complete,
  Partial,  // the goal is cut off, and the path ends near it
  Invalid,  // the start or the goal is not on a navigation mesh
};

class NavMeshPath : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  std::vector<Vector3> corners;  // with start and end; none when invalid
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

}  // namespace kv

// Lines over the pictures of a frame's cameras, for finding one's way about a scene.
#pragma once

#include <cstddef>

#include "engine/base/math.h"

namespace kv {

// A line given in a frame is drawn by every camera that draws after it in that frame, over its
// scene and hidden by what stands before it.
class DebugLines {
 public:
  static void Draw(Vector3 from, Vector3 to, Color color = kWhite);
  static std::size_t Count();  // those given for this frame
};

}  // namespace kv

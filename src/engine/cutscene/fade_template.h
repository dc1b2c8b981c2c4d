// The full-screen fade that cutscenes show over everything.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"

namespace kv {

// A template: an overlay canvas above all others, whose first child is an image that covers the
// screen. kvhost brings one; a game's own resource of the same name takes its place.
class FadeTemplate {
 public:
  static inline std::string resourceName = "cutscene/fade";

  // A copy at the root of the scene. Throws when the resource is missing.
  static SceneObject& Instantiate();
  // The image that covers the screen; null when the copy has no first child with one.
  static UIImage* ImageOf(const SceneObject& fade);
};

}  // namespace kv

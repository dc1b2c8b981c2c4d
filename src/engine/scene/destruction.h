// Destroying scene objects and components, at once and later.
#pragma once

#include "engine/scene/scene_object.h"

namespace kv {

// A callback may destroy something above what is being destroyed. That inner destruction then does
// all that is left of the outer one, so that no callback begins with its handles already dead.
class Destruction {
 public:
  static void Now(SceneObject& object);
  static void Now(Component& component);

  // Destroys what was given to Destroy and whose time has come.
  static void RunDue();
  static void ForgetPending();

  // For a template whose components refer to its root, which would keep it alive for ever: it is
  // destroyed once no handles are left but those. `root` must be the only other one so far.
  static void WhenOnlySelfReferenced(const Handle<SceneObject>& root);
};

}  // namespace kv

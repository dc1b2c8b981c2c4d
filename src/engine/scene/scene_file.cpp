/*
 * Reads a template into a draft and releases it only after reading succeeds, then registers its
 * root with Destruction.
 */
#include "engine/scene/scene_file.h"

#include "engine/scene/destruction.h"
#include "engine/scene/scene_reader.h"

namespace kv {

Handle<SceneObject> LoadTemplate(const SceneFile& file) {
  Draft draft(Draft::Purpose::Template);
  ReadTemplate(file, draft);
  Handle<SceneObject> root = std::move(draft.Release().front());
  Destruction::WhenOnlySelfReferenced(root);
  return root;
}

}  // namespace kv

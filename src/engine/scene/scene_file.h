// Builds scene objects from the JSON of a scene or a template.
#pragma once

#include <memory>

#include "engine/base/stored.h"
#include "engine/scene/scene_object.h"

namespace kv {

struct SceneFile {
  Json json;
  std::shared_ptr<const Linker> assets;  // resolves {"asset": ...}; without it those are errors
};

// A faulty file throws a Format error and leaves nothing behind.
Handle<SceneObject> LoadTemplate(const SceneFile& file);

}  // namespace kv

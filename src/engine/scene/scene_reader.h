// Reads the objects of a scene or template file into a draft.
#pragma once

#include "engine/scene/draft.h"
#include "engine/scene/scene_file.h"

namespace kv {

// Both throw a Format error for a faulty file.
void ReadScene(const SceneFile& file, Draft& draft);
void ReadTemplate(const SceneFile& file, Draft& draft);

}  // namespace kv

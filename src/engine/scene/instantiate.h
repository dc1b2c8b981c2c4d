// Copying a template, or an object of the scene, into the scene.
#pragma once

#include "engine/scene/scene_object.h"

namespace kv {

// Copies the object with its descendants, their components and the stored fields of those.
// References within the original lead to the matching copies. The copy keeps the original's name
// and local pose, and its behaviours are created only when all of it stands.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

}  // namespace kv

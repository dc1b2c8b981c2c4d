// Searching and building hierarchies, for host code.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace kv {

class TransformUtils {
 public:
  // The child takes the parent's world position and rotation.
  static void AlignAndParent(Transform& child, Transform& parent);
  // Without isAlign, an object that has to be made stays at the root of the scene.
  static SceneObject& FindOrCreateChild(SceneObject& parent, std::string_view name, bool isAlign);
  // Whether the target is a descendant; the parent itself does not count.
  static bool FindGameObjectRecursive(const SceneObject& parent, const SceneObject& target);
  // Depth-first, and the parent itself is the first candidate.
  static SceneObject* FindGameObjectRecursiveByName(SceneObject& parent, std::string_view name);

  template <class T>
  static std::vector<SceneObject*> FilterByComponent(std::span<SceneObject* const> objects) {
    std::vector<SceneObject*> carriers;
    std::ranges::copy_if(objects, std::back_inserter(carriers),
                         [](const SceneObject* object) { return object->GetComponent<T>(); });
    return carriers;
  }
};

}  // namespace kv

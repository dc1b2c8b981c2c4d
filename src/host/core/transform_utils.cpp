/*
 * Aligns, finds and creates objects in a hierarchy.
 */
#include "host/core/transform_utils.h"

#include <string>

namespace kv {

void TransformUtils::AlignAndParent(Transform& child, Transform& parent) {
  child.SetPosition(parent.Position());
  child.SetRotation(parent.Rotation());
  child.SetParent(&parent);
}

SceneObject& TransformUtils::FindOrCreateChild(SceneObject& parent, std::string_view name,
                                               bool isAlign) {
  const Transform* found = parent.GetTransform().Find(name);
  SceneObject& child = found ? found->GetSceneObject() : SceneObject::Create(std::string(name));
  // Applies to a child that was found as well, so an existing one loses its own position and
  // rotation.
  if (isAlign) AlignAndParent(child.GetTransform(), parent.GetTransform());
  return child;
}

bool TransformUtils::FindGameObjectRecursive(const SceneObject& parent, const SceneObject& target) {
  return &target != &parent && target.GetTransform().IsChildOf(parent.GetTransform());
}

SceneObject* TransformUtils::FindGameObjectRecursiveByName(SceneObject& parent,
                                                           std::string_view name) {
  if (parent.Name() == name) return &parent;
  for (const Transform* child : parent.GetTransform().Children()) {
    // Each child's whole subtree is searched before the next sibling, so a deep match under the
    // first child beats a direct child further on. KvUtil::FindChildByName goes level by level and
    // can pick another object.
    if (auto* found = FindGameObjectRecursiveByName(child->GetSceneObject(), name)) return found;
  }
  return nullptr;
}

}  // namespace kv

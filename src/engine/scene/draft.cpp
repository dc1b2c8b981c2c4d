/*
 * Builds trees of objects outside the scene's root list, holding each root by a handle and linking
 * the rest beneath. Release hands the roots over, and the destructor destroys those never
 * released.
 */
#include "engine/scene/draft.h"

#include "engine/scene/destruction.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/new_components.h"

namespace kv {

Draft::~Draft() {
  for (const Handle<SceneObject>& root : roots_) {
    if (SceneObject* object = root.Get()) Destruction::Now(*object);
  }
}

SceneObject& Draft::AddObject(std::string name, SceneObject* parent) {
  // Only a template's root lives by its handles; its descendants stay until they are destroyed,
  // which happens along with the root.
  const bool counted = IsTemplate() && !parent;
  SceneObject& object = SceneObject::Make(
      std::move(name), counted ? Lifetime::WhileReferenced : Lifetime::UntilDestroyed);
  object.isTemplate_ = IsTemplate();
  if (parent) {
    Hierarchy::Link(object, parent);
  } else {
    roots_.emplace_back(object);
  }
  return object;
}

std::vector<Handle<SceneObject>> Draft::Release() {
  for (const Handle<SceneObject>& root : roots_) {
    Hierarchy::Walk(*root, [](const SceneObject& object) { object.GetTransform().OnBuilt(); });
  }
  // Leaves roots_ empty, so the destructor finds nothing to destroy.
  return std::exchange(roots_, {});
}

Component& Draft::AddComponent(SceneObject& object, const Type& type) {
  // An object comes with its Transform, so that one is returned instead of attaching a second.
  if (&type == &Transform::kType) return object.GetTransform();
  return object.Attach(NewComponent(type));
}

}  // namespace kv

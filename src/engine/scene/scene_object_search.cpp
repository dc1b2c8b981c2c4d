// The ways to look for scene objects and their components.
#include "engine/scene/hierarchy.h"
#include "engine/scene/layers_and_tags.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

// Tries the path at each active object before going down to its children. With A under R and B
// under A, "A/B" fails at R and is found at A.
SceneObject* FindAtAnyDepth(std::span<Transform* const> tops, std::string_view path) {
  for (Transform* const& top : tops) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
    // passed over.
    if (!top->GetSceneObject().IsActiveInHierarchy()) continue;
    // top is a reference into the span, so its address serves as a span of one element.
    if (auto* found = Hierarchy::FindPath({&top, 1}, path, Inactive::Skip)) return found;
    if (auto* found = FindAtAnyDepth(top->Children(), path)) return found;
  }
  return nullptr;
}

bool Matches(const Component& component, const Type& type) {
  // components_ may still list a component that is no longer alive; no search returns it.
  return component.IsAlive() && component.GetType().IsA(type);
}

bool IsSearched(const SceneObject& child, Inactive inactive) {
  // Looks only at the child's own switch. The walk comes from above and skips the whole branch of
  // a child that is off. A search that begins at an inactive object therefore still covers its
  // children that are switched on.
  return inactive == Inactive::Include || child.IsActiveSelf();
}

void CollectComponents(const SceneObject& object, const Type& type, Inactive inactive,
                       std::vector<Component*>& found) {
  for (Component* component : object.Components()) {
    if (Matches(*component, type)) found.push_back(component);
  }
  for (const Transform* transform : object.GetTransform().Children()) {
    const SceneObject& child = transform->GetSceneObject();
    if (IsSearched(child, inactive)) CollectComponents(child, type, inactive, found);
  }
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.starts_with('/')) {
    // Without the slash, "/A/B" becomes "A/B" and is tried at the roots only, not at every depth.
    return Hierarchy::FindPath(Hierarchy::Roots(), nameOrPath.substr(1), Inactive::Skip);
  }
  return FindAtAnyDepth(Hierarchy::Roots(), nameOrPath);
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
  Tags::RequireDefined(tag);
  std::vector<SceneObject*> found;
  for (Transform* root : Hierarchy::Roots()) {
    Hierarchy::Walk(root->GetSceneObject(), [&](SceneObject& object) {
      // The walk takes no Inactive argument, so activity is tested here for each object.
      if (object.activeInHierarchy_ && object.tag_ == tag) found.push_back(&object);
    });
  }
  return found;
}

Component* SceneObject::GetComponent(const Type& type) const {
  for (Component* component : components_) {
    if (Matches(*component, type)) return component;
  }
  return nullptr;
}

std::vector<Component*> SceneObject::GetComponents(const Type& type) const {
  std::vector<Component*> found;
  for (Component* component : components_) {
    if (Matches(*component, type)) found.push_back(component);
  }
  return found;
}

Component* SceneObject::GetComponentInChildren(const Type& type, Inactive inactive) const {
  // The object's own components count even when it is inactive; the inactive argument applies to
  // descendants only.
  if (Component* own = GetComponent(type)) return own;
  // Items may close holes in the list even in this const method, which is why children_ is
  // mutable.
  for (const Transform* transform : children_.Items()) {
    const SceneObject& child = transform->GetSceneObject();
    if (!IsSearched(child, inactive)) continue;
    if (Component* found = child.GetComponentInChildren(type, inactive)) return found;
  }
  return nullptr;
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const Type& type,
                                                             Inactive inactive) const {
  std::vector<Component*> found;
  CollectComponents(*this, type, inactive, found);
  return found;
}

// Activity plays no part here: a component on an inactive ancestor is found as well. The nearest
// object wins, beginning with this one.
Component* SceneObject::GetComponentInParent(const Type& type) const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    if (Component* found = object->GetComponent(type)) return found;
  }
  return nullptr;
}

}  // namespace kv

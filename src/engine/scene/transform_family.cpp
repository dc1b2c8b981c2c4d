// A transform's parent, children and siblings.
#include <algorithm>
#include <limits>

#include "engine/base/error.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/transform.h"

namespace kv {
namespace {

// Without a template on either side any move will do. Otherwise both must have the same root,
// which allows moves within one template but not from one template to another, nor out to the top
// level with a null parent.
void RequireSameWorld(SceneObject& object, SceneObject* parent) {
  if (!object.IsTemplate() && !(parent && parent->IsTemplate())) return;
  if (parent && &Hierarchy::RootOf(*parent) == &Hierarchy::RootOf(object)) return;
  throw Error(ErrorKind::InvalidOperation, "'{}' cannot be moved into or out of a template",
              object.Name());
}

}  // namespace

Transform* Transform::Parent() const {
  const SceneObject* parent = GetSceneObject().parent_;
  return parent ? &parent->GetTransform() : nullptr;
}

Transform& Transform::Root() { return Hierarchy::RootOf(GetSceneObject()).GetTransform(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  SceneObject& object = GetSceneObject();
  SceneObject* const parentObject = parent ? &parent->GetSceneObject() : nullptr;
  object.RequireAlive();
  // Comes before the other checks, so naming the present parent again changes nothing and calls
  // nobody back, whatever worldPositionStays says.
  if (parentObject == object.parent_) return;
  object.RequireNotDoomed();
  if (parent) {
    // IsChildOf is also true of the transform itself, so this one test covers both itself and its
    // descendants.
    if (parent->IsChildOf(*this)) {
      throw Error(ErrorKind::InvalidOperation, "'{}' cannot be put under itself", Name());
    }
    Hierarchy::RequireRoomUnder(*parentObject, object);
  }
  RequireSameWorld(object, parentObject);
  // The last of the checks. They all precede the first change, so a throw from them leaves pose
  // and hierarchy as they were.
  CallbackNesting::RequireRoom();

  // Must precede the move, since it reads the world pose under the old parent. When it is skipped,
  // the local values stay and the object takes the same place relative to its new parent.
  if (worldPositionStays) KeepWorldPoseUnder(parent);
  Hierarchy::Move(object, parentObject);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const SceneObject* object = &GetSceneObject(); object; object = object->parent_) {
    if (object == &ancestor.GetSceneObject()) return true;
  }
  return false;
}

std::span<Transform* const> Transform::Children() const {
  return GetSceneObject().children_.Items();
}

int Transform::ChildCount() const { return static_cast<int>(GetSceneObject().children_.Size()); }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Error(ErrorKind::OutOfRange, "'{}' has no child {}", Name(), index);
  }
  return *Children()[index];
}

Transform* Transform::Find(std::string_view path) {
  // The search starts among the children, so the path begins with a child's name and not with this
  // object's own.
  const SceneObject* found = Hierarchy::FindPath(Children(), path, Inactive::Include);
  return found ? &found->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const {
  const SceneObject& object = GetSceneObject();
  auto* siblings = Hierarchy::SiblingsOf(object);
  // An object without a list of siblings counts as the first.
  return siblings ? static_cast<int>(siblings->IndexOf(object.siblingPlace_)) : 0;
}

void Transform::SetSiblingIndex(int index) {
  SceneObject& object = GetSceneObject();
  object.RequireAlive();
  auto* siblings = Hierarchy::SiblingsOf(object);
  if (!siblings) return;
  // The list holds the object itself, so the upper bound is at least 0, as std::clamp needs. Among
  // three siblings, -2 becomes 0 and 7 becomes 2.
  index = std::clamp(index, 0, static_cast<int>(siblings->Size()) - 1);
  // Checked after clamping, so moving the last child further back tells nobody of a change.
  if (index == SiblingIndex()) return;
  CallbackNesting::RequireRoom();
  siblings->MoveTo(object.siblingPlace_, index);
  Hierarchy::ChildrenChanged(object.parent_);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Relies on the clamp to turn the largest int into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace kv

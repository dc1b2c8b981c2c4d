/*
 * Keeps the links between objects and derives from them which objects are active and whose poses
 * are stale. Enter, Move and ActiveSelfChanged share a pattern: set the links or flags, let
 * UpdateActive gather the components it affects in a ComponentBatch, and then hand the behaviours
 * to Lifecycle::Settle. Changes of parent, children or pose reach the components that listen for
 * them through Tell. Roots of the scene stand in a list of their own, and a root outside it counts
 * as inactive.
 */
#include "engine/scene/hierarchy.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/lifecycle.h"

namespace kv {
namespace {

OrderedList<Transform>& RootList() {
  static auto& roots = *new OrderedList<Transform>;
  return roots;
}

// Counts levels, the object's own included: 1 without children, 3 with a grandchild.
int Height(const Transform& transform) {
  int below = 0;
  for (const Transform* child : transform.Children()) below = std::max(below, Height(*child));
  return below + 1;
}

}  // namespace

std::span<Transform* const> Hierarchy::Roots() { return RootList().Items(); }

std::vector<SceneObject*> Hierarchy::CopyOfRoots() {
  std::vector<SceneObject*> roots;
  for (Transform* root : Roots()) roots.push_back(&root->GetSceneObject());
  return roots;
}

SceneObject& Hierarchy::RootOf(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  return *root;
}

bool Hierarchy::SurvivesSceneLoads(SceneObject& object) {
  return RootOf(object).survivesSceneLoads_;
}

OrderedList<Transform>* Hierarchy::SiblingsOf(const SceneObject& object) {
  if (!object.siblingPlace_.IsListed()) return nullptr;
  return object.parent_ ? &object.parent_->children_ : &RootList();
}

SceneObject* Hierarchy::FindPath(std::span<Transform* const> tops, std::string_view path,
                                 Inactive inactive) {
  const std::size_t slash = path.find('/');
  for (Transform* top : tops) {
    SceneObject& object = top->GetSceneObject();
    if (object.Name() != path.substr(0, slash)) continue;
    if (inactive == Inactive::Skip && !object.activeInHierarchy_) continue;
    if (slash == std::string_view::npos) return &object;
    // A dead end does not stop the search. For "Tank/Gun" with two roots named Tank, the second is
    // tried when the first has no Gun.
    if (auto* found = FindPath(top->Children(), path.substr(slash + 1), inactive)) return found;
  }
  return nullptr;
}

void Hierarchy::RequireRoomUnder(const SceneObject& parent, const SceneObject& object) {
  parent.RequireNotDoomed();
  int depth = Height(object.GetTransform());
  // Adds one level for the parent and for each object above it. A subtree of height 3 under a
  // parent on the second level gives 5.
  for (const SceneObject* above = &parent; above; above = above->parent_) ++depth;
  if (depth > kMaxDepth) {
    throw Error(ErrorKind::InvalidOperation, "'{}' would nest objects more than {} deep",
                object.Name(), kMaxDepth);
  }
}

void Hierarchy::Link(SceneObject& object, SceneObject* parent) {
  object.parent_ = parent;
  (parent ? parent->children_ : RootList()).Append(object.GetTransform(), object.siblingPlace_);
}

void Hierarchy::Unlink(SceneObject& object) {
  // Must come before parent_ is cleared, because SiblingsOf uses it to choose the list.
  if (auto* siblings = SiblingsOf(object)) siblings->Remove(object.siblingPlace_);
  object.parent_ = nullptr;
}

void Hierarchy::Enter(std::span<const Handle<SceneObject>> objects) {
  ComponentBatch activated;
  for (const Handle<SceneObject>& object : objects) {
    // Passes over handles that have died and objects that already have a place, so an object given
    // twice is entered once.
    if (!object || object->siblingPlace_.IsListed()) continue;
    Link(*object, nullptr);
    UpdateActive(*object, activated);
  }
  // Settles after the loop, so that the first callback already finds all the objects in the scene.
  activated.ForEach<Behaviour>(Lifecycle::Settle);
}

void Hierarchy::Move(SceneObject& object, SceneObject* parent) {
  SceneObject* const oldParent = object.parent_;
  // The flag of the root is what counts. The object takes it over while still linked, and so still
  // survives a scene load if it becomes a root itself.
  object.survivesSceneLoads_ = SurvivesSceneLoads(object);
  Unlink(object);
  Link(object, parent);

  ComponentBatch moved;
  // This batch must be complete before the next one begins, since both lie on the shared stack.
  Walk(object, [&](const SceneObject& each) { AddListeners(each, moved); });
  ComponentBatch switched;
  UpdateActive(object, switched);

  PoseChanged(object);
  switched.ForEach<Behaviour>(Lifecycle::Settle);
  Tell(moved, &Component::OnParentChanged);
  ChildrenChanged(oldParent);
  ChildrenChanged(parent);
}

void Hierarchy::ActiveSelfChanged(SceneObject& object) {
  ComponentBatch switched;
  UpdateActive(object, switched);
  switched.ForEach<Behaviour>(Lifecycle::Settle);
}

void Hierarchy::PoseChanged(SceneObject& object) {
  ComponentBatch listeners;
  MarkStale(object, listeners);
  Tell(listeners, &Component::OnTransformChanged);
}

void Hierarchy::ChildrenChanged(SceneObject* parent) {
  if (!parent) return;
  ComponentBatch listeners;
  AddListeners(*parent, listeners);
  Tell(listeners, &Component::OnChildrenChanged);
}

void Hierarchy::UpdateActive(SceneObject& object, ComponentBatch& changed) {
  // A root has no parent to ask, so its place in the scene's list decides. The objects of a draft
  // therefore stay inactive, even with activeSelf_ set, until they enter the scene.
  const bool aboveIsActive =
      object.parent_ ? object.parent_->activeInHierarchy_ : object.siblingPlace_.IsListed();
  const bool active = aboveIsActive && object.activeSelf_ && !object.doomed_;
  // If the result here is the same, nothing changes for the descendants either, so the walk ends.
  // Switching off a child of an inactive parent gathers nothing.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  for (Component* component : object.components_) changed.Add(*component);
  for (Transform* child : object.children_.Items()) UpdateActive(child->GetSceneObject(), changed);
}

void Hierarchy::MarkStale(SceneObject& object, ComponentBatch& listeners) {
  // Relies on everything below a stale object being stale too, so whoever clears the flag must
  // clear it from the top down. Repeated moves cost little, and listeners are not told again until
  // it has been cleared.
  if (std::exchange(object.pose_.stale, true)) return;
  AddListeners(object, listeners);
  for (Transform* child : object.children_.Items()) MarkStale(child->GetSceneObject(), listeners);
}

void Hierarchy::AddListeners(const SceneObject& object, ComponentBatch& listeners) {
  for (Component* component : object.components_) {
    if (component->hearsChanges_) listeners.Add(*component);
  }
}

void Hierarchy::Tell(const ComponentBatch& listeners, void (Component::*change)()) {
  listeners.ForEach([&](Component& listener) {
    // Checked just before each call, since an earlier listener may have destroyed this one.
    if (!listener.IsDoomed()) RunCallback([&] { (listener.*change)(); });
  });
}

}  // namespace kv

// The tree of scene objects, and what follows from changing it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component_batch.h"
#include "engine/scene/scene_object.h"

namespace kv {

// Every change first brings the whole tree into its new state and only then calls components, so a
// callback finds nothing half done and may change the tree again.
class Hierarchy {
 public:
  // Levels of objects. It keeps every recursion over the tree within the stack.
  static constexpr int kMaxDepth = 1000;

  // In the order in which they became roots. Good until the hierarchy changes.
  static std::span<Transform* const> Roots();
  static std::vector<SceneObject*> CopyOfRoots();
  static SceneObject& RootOf(SceneObject& object);
  static bool SurvivesSceneLoads(SceneObject& object);
  // The list that the object stands in; null for a root outside the scene.
  static OrderedList<Transform>* SiblingsOf(const SceneObject& object);

  // The first object at the path of names, whose first name is that of one of `tops`.
  static SceneObject* FindPath(std::span<Transform* const> tops, std::string_view path,
                               Inactive inactive);

  // Visits the object and its descendants, depth-first. The visitor must not change the tree.
  template <class Visitor>
  static void Walk(SceneObject& object, const Visitor& visit) {
    visit(object);
    for (Transform* child : object.children_.Items()) Walk(child->GetSceneObject(), visit);
  }

  // Throws unless the object with its descendants, or a copy of them, can go under the parent.
  static void RequireRoomUnder(const SceneObject& parent, const SceneObject& object);

  // These two only set the links. Without a parent, the object becomes a root of the scene.
  static void Link(SceneObject& object, SceneObject* parent);
  static void Unlink(SceneObject& object);

  // Makes roots of the scene of objects that stand nowhere.
  static void Enter(std::span<const Handle<SceneObject>> objects);
  static void Move(SceneObject& object, SceneObject* parent);
  static void ActiveSelfChanged(SceneObject& object);
  static void PoseChanged(SceneObject& object);
  static void ChildrenChanged(SceneObject* parent);

 private:
  static void UpdateActive(SceneObject& object, ComponentBatch& changed);
  static void MarkStale(SceneObject& object, ComponentBatch& listeners);
  static void AddListeners(const SceneObject& object, ComponentBatch& listeners);
  static void Tell(const ComponentBatch& listeners, void (Component::*change)());
};

}  // namespace kv

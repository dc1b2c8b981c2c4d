// A named node of the scene that carries components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/object_pose.h"
#include "engine/scene/ordered_list.h"
#include "engine/scene/transform.h"

namespace kv {

enum class Inactive { Skip, Include };

class SceneObject : public Object {
  KV_TYPE(Object)

 public:
  // A new, active object at the root of the scene.
  static SceneObject& Create(std::string name);

  // The first active object of that name, or at that path of names ("/" in front: from a root).
  // Roots are searched oldest first, each depth-first. Null when there is none.
  static SceneObject* Find(std::string_view nameOrPath);
  // The active objects with the tag, in the same order. Throws for a tag that is not defined.
  static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

  Transform& GetTransform() const { return *transform_; }

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag);  // throws for a tag that is not defined
  int Layer() const { return layer_; }
  void SetLayer(int layer);  // throws outside 0 to 31

  // A template stands outside the scene: never active, never found, only copied. Its root is shared
  // by count, like any asset.
  bool IsTemplate() const { return isTemplate_; }
  // Keeps the root object above this one, with all its descendants, across scene loads.
  void SurviveSceneLoads();
  // Made by a component for its own use while it runs, like the caret that an input field draws
  // for itself. A copy of an object above leaves it out, with its descendants, so that the copy's
  // component makes its own; a copy of the object itself is transient too.
  bool IsTransient() const { return transient_; }
  void SetTransient(bool transient) { transient_ = transient; }

  // Adds first what the type needs. A kind of Transform takes the place of the present one, which
  // keeps its pose, its children and its handles.
  Component& AddComponent(const Type& type);
  Component* GetComponent(const Type& type) const;
  std::vector<Component*> GetComponents(const Type& type) const;
  // The transform first; good until a component is added or destroyed.
  std::span<Component* const> Components() const { return components_; }
  // This object and then its descendants, depth-first. Inactive::Skip passes over descendants that
  // are switched off.
  Component* GetComponentInChildren(const Type& type, Inactive inactive = Inactive::Skip) const;
  std::vector<Component*> GetComponentsInChildren(const Type& type,
                                                  Inactive inactive = Inactive::Skip) const;
  Component* GetComponentInParent(const Type& type) const;  // this object, then upwards

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(T::kType));
  }
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(GetComponent(T::kType));
  }
  template <class T>
  T& GetOrAddComponent() {
    T* present = GetComponent<T>();
    return present ? *present : AddComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(GetComponentInChildren(T::kType, inactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> found;
    for (Component* component : GetComponentsInChildren(T::kType, inactive)) {
      found.push_back(static_cast<T*>(component));
    }
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(GetComponentInParent(T::kType));
  }

  // Calls the member that each component's type names `method` among its message entries (see
  // Describe::Message), in component order, each as a guarded callback. Answers whether any
  // component has such a member. A member that takes an object gets `object`.
  bool SendMessage(std::string_view method, const std::string& text,
                   const Reflected* object = nullptr);

  void DestroyImmediate() override;

 private:
  friend class Component;
  friend class Destruction;
  friend class Draft;
  friend class Hierarchy;
  friend class Transform;

  SceneObject();

  // An object that stands nowhere yet.
  static SceneObject& Make(std::string name, Lifetime lifetime);
  // Takes the component in without calling it.
  Component& Attach(std::unique_ptr<Component> component);
  void RequireAlive() const;
  void RequireNotDoomed() const;

  // Pose and links are kept here rather than in the transform, so that a reference to a transform
  // that was replaced in this frame still works.
  Transform* transform_ = nullptr;
  SceneObject* parent_ = nullptr;
  ObjectPose pose_;
  mutable OrderedList<Transform> children_;
  ListPlace siblingPlace_;  // among the parent's children or the scene's roots

  std::vector<Component*> components_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool transient_ = false;
  bool survivesSceneLoads_ = false;  // counts only on a root
  bool doomed_ = false;              // being destroyed, or destroyed
};

}  // namespace kv

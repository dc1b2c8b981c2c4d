// A piece of data or function on a scene object.
#pragma once

#include "engine/base/object.h"

namespace kv {

class SceneObject;
class Transform;

// Made by SceneObject::AddComponent or from a scene file, and destroyed with its object.
class Component : public Object {
  KV_TYPE(Object)

 public:
  SceneObject& GetSceneObject() const { return *sceneObject_; }
  Transform& GetTransform() const;

  // A component goes by its object's name.
  const std::string& Name() const override;
  void SetName(std::string name) override;

  void DestroyImmediate() override;

 protected:
  // The object's world pose is stale. It is told once, and again only after someone has read the
  // pose. Only note the fact here: the hierarchy is being walked.
  virtual void OnTransformChanged() {}
  // The object, or one of its ancestors, has a new parent.
  virtual void OnParentChanged() {}
  // The object has gained or lost a direct child, or their order has changed.
  virtual void OnChildrenChanged() {}

 private:
  friend class Behaviour;
  friend class Destruction;
  friend class Hierarchy;
  friend class Lifecycle;
  friend class SceneObject;

  // From the moment that its own destruction, or its object's, begins.
  bool IsDoomed() const;

  SceneObject* sceneObject_ = nullptr;
  bool doomed_ = false;
  bool hearsChanges_ = true;  // a behaviour does so only from OnCreate on
};

}  // namespace kv

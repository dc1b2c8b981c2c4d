// Puts colliders into the scene for a test.
#pragma once

#include "engine/physics/primitive_colliders.h"
#include "engine/scene/scene_object.h"

namespace kv {

template <class T = BoxCollider>
T& PlaceCollider(Vector3 position, Vector3 scale = {1, 1, 1}, Vector3 angles = {}) {
  SceneObject& object = SceneObject::Create("collider");
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetLocalScale(scale);
  object.GetTransform().SetEulerAngles(angles);
  return object.AddComponent<T>();
}

}  // namespace kv

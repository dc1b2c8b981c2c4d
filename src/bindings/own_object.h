// The constructor entry of a component that scripts may construct.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace kv {

// A component cannot exist without an object, so this one gets its own, named after its type.
template <class T>
T& NewOnOwnObject() {
  return SceneObject::Create(std::string(T::kType.Name())).template AddComponent<T>();
}

}  // namespace kv

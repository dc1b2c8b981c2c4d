/*
 * Gives scripts the calls that engine objects share: destroying, copying, naming, comparing and
 * surviving scene loads. Where a scene object is needed, a component will do as well, since
 * SceneObjectOf finds its owner. Destroy, DestroyImmediate and IsAlive take pointers and handle
 * null.
 */
#include <algorithm>

#include "bindings/engine/base.h"
#include "bindings/equality.h"
#include "engine/base/error.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "script/class.h"

namespace kv {
namespace {

// Destroying nil, or what is already gone, is no error.
void DestroyAfter(Object* object, float delay) {
  if (object) Destroy(*object, delay);
}

void DestroyNow(Object* object) {
  if (object) object->DestroyImmediate();
}

SceneObject& SceneObjectOf(Object& object) {
  if (auto* sceneObject = As<SceneObject>(&object)) return *sceneObject;
  if (auto* component = As<Component>(&object)) return component->GetSceneObject();
  throw Error(ErrorKind::Argument, "a {} is neither a scene object nor a component",
              object.GetType().ShortName());
}

// A component is copied with its whole object, and gives its counterpart on the copy.
Object* Copy(Object& original, Transform* parent) {
  const SceneObject& source = SceneObjectOf(original);
  // A scene object is its own source, so the copy itself is the answer and no counterpart has to
  // be looked up.
  if (&source == &original) return &Instantiate(source, parent);

  const Type& type = original.GetType();
  const auto siblings = source.GetComponents(type);
  // The counterpart is found by position among components of the same type: the second of three
  // has index 1 and gives copies[1]. This relies on the copy listing its components in the same
  // order.
  const std::size_t index = std::ranges::find(siblings, &original) - siblings.begin();
  const auto copies = Instantiate(source, parent).GetComponents(type);
  // Null when the copy has too few components of this type.
  return index < copies.size() ? copies[index] : nullptr;
}

}  // namespace

void Lua_Engine_Object::reg(lua_State* l) {
  script::Class<Object> type(l, "Engine.Object");
  type.Method<&Object::InstanceId>("GetInstanceID")
      .Static<[](Object* object) { DestroyAfter(object, 0); }, &DestroyAfter>("Destroy")
      .Static<&DestroyNow>("DestroyImmediate")
      .Static<[](Object& original) { return Copy(original, nullptr); }, &Copy>("Instantiate")
      .Static<[](const Object* object) { return object != nullptr; }>("IsAlive")
      .Static<[](Object& kept) { SceneObjectOf(kept).SurviveSceneLoads(); }>("SurviveSceneLoads")
      .Property<&Object::Name, &Object::SetName>("name");
  // Objects are compared as pointers, so equality means the same object, not equal contents.
  BindEquality<const Object*>(type);
}

}  // namespace kv

/*
 * Registers scene objects, components and behaviours. The component searches are written once as a
 * template and bound to both scene objects and components, so a script can ask either one and gets
 * the same answer. Each search first finds the owning scene object and then asks that. Behaviour
 * is registered on Component and binds no searches itself.
 */
#include "engine/scene/scene_object.h"

#include "bindings/engine/scene.h"
#include "engine/scene/behaviour.h"
#include "script/class.h"

namespace kv {
namespace {

// The two overloads let the searches treat both kinds alike: a scene object is its own owner, and
// a component leads to the object it sits on.
SceneObject& OwnerOf(SceneObject& object) { return object; }
SceneObject& OwnerOf(Component& component) { return component.GetSceneObject(); }

// An absent flag counts as false, so nothing and false both give Skip, and only true gives
// Include.
Inactive InactiveRule(std::optional<bool> includeInactive) {
  return includeInactive.value_or(false) ? Inactive::Include : Inactive::Skip;
}

// A component answers these for its scene object.
template <class Self>
struct ComponentSearches {
  static Component* First(Self& self, const Type& type) { return OwnerOf(self).GetComponent(type); }
  static std::vector<Component*> All(Self& self, const Type& type) {
    return OwnerOf(self).GetComponents(type);
  }
  static Component* FirstBelow(Self& self, const Type& type, std::optional<bool> includeInactive) {
    return OwnerOf(self).GetComponentInChildren(type, InactiveRule(includeInactive));
  }
  static std::vector<Component*> AllBelow(Self& self, const Type& type,
                                          std::optional<bool> includeInactive) {
    return OwnerOf(self).GetComponentsInChildren(type, InactiveRule(includeInactive));
  }
  static Component* FirstAbove(Self& self, const Type& type) {
    return OwnerOf(self).GetComponentInParent(type);
  }

  // The parameter type fixes the base as Object, so this works only for classes registered
  // directly on Object. The word template is required because the type of the class depends on
  // Self; without it the angle bracket would parse as less-than.
  static void Bind(script::Class<Self, Object>& type) {
    type.template Method<&First>("GetComponent");
    type.template Method<&All>("GetComponents");
    type.template Method<&FirstBelow>("GetComponentInChildren");
    type.template Method<&AllBelow>("GetComponentsInChildren");
    type.template Method<&FirstAbove>("GetComponentInParent");
  }
};

// Gives the binding one plain function with a single signature, which takes the component's type
// as a run-time value.
Component& AddComponent(SceneObject& self, const Type& type) { return self.AddComponent(type); }

}  // namespace

void Lua_Engine_SceneObject::reg(lua_State* l) {
  // The class is held in a variable because Bind needs a reference to it before the chain of calls
  // below.
  script::Class<SceneObject, Object> type(l, "Engine.SceneObject");
  ComponentSearches<SceneObject>::Bind(type);
  // Scripts construct scene objects through SceneObject::Create and not through script::New, so
  // creation follows the engine's own path.
  type.Constructor<&SceneObject::Create>()
      .Method<&AddComponent>("AddComponent")
      .Method<&SceneObject::SetActive>("SetActive")
      .Static<&SceneObject::Find>("Find")
      .Static<&SceneObject::FindAllWithTag>("FindAllWithTag")
      .Property<&SceneObject::GetTransform>("transform")
      .Property<&SceneObject::IsActiveSelf>("activeSelf")
      .Property<&SceneObject::IsActiveInHierarchy>("activeInHierarchy")
      .Property<&SceneObject::Tag, &SceneObject::SetTag>("tag")
      .Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer");
}

void Lua_Engine_Component::reg(lua_State* l) {
  script::Class<Component, Object> type(l, "Engine.Component");
  ComponentSearches<Component>::Bind(type);
  type.Property<&Component::GetSceneObject>("sceneObject")
      .Property<&Component::GetTransform>("transform");
}

// Here enabled can be written, while isActiveAndEnabled has only a getter.
void Lua_Engine_Behaviour::reg(lua_State* l) {
  script::Class<Behaviour, Component>(l, "Engine.Behaviour")
      .Method<&Behaviour::CancelCalls>("CancelCalls")
      .Property<&Behaviour::IsEnabled, &Behaviour::SetEnabled>("enabled")
      .Property<&Behaviour::IsActiveAndEnabled>("isActiveAndEnabled");
}

}  // namespace kv

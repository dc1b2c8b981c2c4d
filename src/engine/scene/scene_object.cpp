/*
 * Builds scene objects and carries out changes to them: activity, tag, layer, components, messages
 * and destruction. Calls that can set off callbacks first check the object's state and the room
 * for nesting, then change it. Attach only wires a component in; AddComponent settles behaviours
 * once the whole batch is attached, so that their callbacks find what they need. Links between
 * objects are left to Hierarchy, and callbacks to Lifecycle.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>
#include <string>

#include "engine/base/error.h"
#include "engine/base/stored.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/destruction.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/layers_and_tags.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/new_components.h"

namespace kv {

const Type SceneObject::kType{{.name = "Engine.SceneObject", .base = &Object::kType}};

SceneObject::SceneObject() : tag_(Tags::kUntagged) {}

SceneObject& SceneObject::Make(std::string name, Lifetime lifetime) {
  auto& object = static_cast<SceneObject&>(
      ObjectTable::Adopt(std::unique_ptr<SceneObject>(new SceneObject), lifetime));
  object.SetName(std::move(name));
  // The first component attached, which puts the transform at the front of components_. Attach
  // relies on that when it replaces one.
  object.Attach(std::make_unique<Transform>());
  return object;
}

SceneObject& SceneObject::Create(std::string name) {
  SceneObject& object = Make(std::move(name), Lifetime::UntilDestroyed);
  Hierarchy::Link(object, nullptr);
  object.activeInHierarchy_ = true;
  return object;
}

void SceneObject::SetActive(bool active) {
  RequireAlive();
  if (active == activeSelf_) return;
  // Asked before activeSelf_ changes, so that a refusal leaves the object as it was.
  CallbackNesting::RequireRoom();
  activeSelf_ = active;
  Hierarchy::ActiveSelfChanged(*this);
}

void SceneObject::SetTag(std::string_view tag) {
  Tags::RequireDefined(tag);
  tag_ = tag;
}

void SceneObject::SetLayer(int layer) {
  Layers::RequireInRange(layer);
  layer_ = layer;
}

// Marks the object that is the root at the time of the call. The mark does not move if that root
// is later placed under another.
void SceneObject::SurviveSceneLoads() { Hierarchy::RootOf(*this).survivesSceneLoads_ = true; }

Component& SceneObject::AddComponent(const Type& type) {
  RequireNotDoomed();
  // The present transform answers for its own class and its bases. With a derived transform in
  // place, asking for plain Transform returns it rather than replacing it.
  if (type.IsA(Transform::kType) && transform_->GetType().IsA(type)) return *transform_;
  CallbackNesting::RequireRoom();

  std::vector<const Type*> present;
  for (const Component* component : components_) {
    // A doomed component meets no need, so a new one is made beside it.
    if (!component->doomed_) present.push_back(&component->GetType());
  }
  const Transform* const oldTransform = transform_;
  ComponentBatch added;
  Component* wanted = nullptr;
  for (auto& component : NewComponentWithNeeds(type, std::move(present))) {
    // The requested component comes last, so wanted ends up pointing at it and not at one of its
    // needs.
    wanted = &Attach(std::move(component));
    added.Add(*wanted);
  }
  if (transform_ != oldTransform) Hierarchy::PoseChanged(*this);
  added.ForEach<Behaviour>(Lifecycle::Settle);
  if (!wanted) throw std::logic_error("no component was made for " + std::string(type.Name()));
  return *wanted;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached.sceneObject_ = this;
  auto* const transform = As<Transform>(&attached);
  if (transform && transform_) {
    // Besides the object table, the component list and the siblings' list hold pointers to the old
    // transform. Both must switch to the new one, or walks over the hierarchy would still reach
    // the old.
    ObjectTable::Replace(*transform_, std::move(component));
    components_.front() = transform;
    if (auto* siblings = Hierarchy::SiblingsOf(*this)) siblings->Replace(siblingPlace_, *transform);
  } else {
    ObjectTable::Adopt(std::move(component), Lifetime::UntilDestroyed);
    components_.push_back(&attached);
  }
  if (transform) {
    transform_ = transform;
    transform->OnPlaced(transform->Parent());
    transform->OnBuilt();
  }
  return attached;
}

bool SceneObject::SendMessage(std::string_view method, const std::string& text,
                              const Reflected* object) {
  RequireAlive();
  CallbackNesting::RequireRoom();
  // A receiver may add or destroy components, this object included.
  struct Receiver {
    Handle<Component> component;
    const MessageEntry* entry;
  };
  std::vector<Receiver> receivers;
  for (Component* component : components_) {
    const MessageEntry* entry = component->GetType().FindMessage(method);
    if (entry && !component->doomed_) receivers.push_back({component, entry});
  }
  for (const Receiver& receiver : receivers) {
    Component* component = receiver.component.Get();
    if (!component || component->doomed_) continue;
    RunCallback([&] { receiver.entry->call(OwnerAddress(*component), text, object); });
  }
  // Counts the receivers found at the start. If the first of two destroys the second, only one
  // call is made, and the answer is still true.
  return !receivers.empty();
}

void SceneObject::DestroyImmediate() {
  if (doomed_) return;
  if (!isTemplate_) CallbackNesting::RequireRoom();
  Destruction::Now(*this);
}

void SceneObject::RequireAlive() const {
  if (!IsAlive()) throw Error(ErrorKind::DestroyedObject, "'{}' has been destroyed", Name());
}

// An object stays alive for a while after it is doomed. In that time it still passes RequireAlive,
// but may take no new components.
void SceneObject::RequireNotDoomed() const {
  RequireAlive();
  if (doomed_) throw Error(ErrorKind::DestroyedObject, "'{}' is being destroyed", Name());
}

}  // namespace kv

/*
 * Copies a tree in a Draft, where no behaviour is created yet, and then puts the finished copy
 * into the scene. Copier first makes all objects and components and notes which copy belongs to
 * which original, then copies the fields with that knowledge. Hierarchy::Move or Hierarchy::Enter
 * finally activates the copy, and that is when callbacks run.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/stored.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/draft.h"
#include "engine/scene/hierarchy.h"

namespace kv {
namespace {

class Copier final : public Relinker {
 public:
  explicit Copier(Draft& draft) : draft_(draft) {}

  // Fields are copied last, since they may refer to any of the objects.
  SceneObject& Copy(const SceneObject& original) {
    SceneObject& copy = CopyObjects(original, nullptr);
    for (const auto& [from, to] : components_) {
      CopyFields(from->GetType(), OwnerAddress(*from), OwnerAddress(*to), *this);
    }
    return copy;
  }

  // Anything that was not copied is returned as it is, so references leading out of the original
  // tree are shared with the copy.
  Object* Counterpart(Object* original) const override {
    const auto found = copies_.find(original);
    return found == copies_.end() ? original : found->second;
  }

 private:
  SceneObject& CopyObjects(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = draft_.AddObject(original.Name(), parent);
    copies_.emplace(&original, &copy);
    CopySettings(original, copy);
    for (const Component* component : original.Components()) {
      Component& twin = Draft::AddComponent(copy, component->GetType());
      copies_.emplace(component, &twin);
      // Kept besides the map, which has no order, so that fields are copied in the order of the
      // tree.
      components_.emplace_back(component, &twin);
    }
    for (const Transform* child : original.GetTransform().Children()) {
      // Transient children are left out with all that is below them, and a reference to one still
      // leads to the original. The object at the top is copied even if it is transient.
      if (!child->GetSceneObject().IsTransient()) CopyObjects(child->GetSceneObject(), &copy);
    }
    return copy;
  }

  static void CopySettings(const SceneObject& original, SceneObject& copy) {
    copy.SetActive(original.IsActiveSelf());
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetTransient(original.IsTransient());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
  }

  Draft& draft_;
  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  if (!original.IsAlive()) {
    throw Error(ErrorKind::DestroyedObject, "'{}' has been destroyed", original.Name());
  }
  if (parent) {
    if (parent->GetSceneObject().IsTemplate()) {
      throw Error(ErrorKind::InvalidOperation, "a copy cannot be put into the template '{}'",
                  parent->Name());
    }
    // Tested before the draft exists, so a refusal costs no building and leaves the scene
    // untouched.
    Hierarchy::RequireRoomUnder(parent->GetSceneObject(), original);
  }
  CallbackNesting::RequireRoom();

  Draft draft(Draft::Purpose::Scene);
  SceneObject& copy = Copier(draft).Copy(original);
  // From here the draft owns nothing, and its end no longer destroys the copy. Until then, an
  // exception thrown while copying makes it clean up the partial tree.
  const auto roots = draft.Release();
  if (parent) {
    // Move also serves an object that stands nowhere: its Unlink finds no list to take it from,
    // and there is no old parent to tell.
    Hierarchy::Move(copy, &parent->GetSceneObject());
  } else {
    Hierarchy::Enter(roots);
  }
  return copy;
}

}  // namespace kv

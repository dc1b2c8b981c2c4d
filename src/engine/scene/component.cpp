/*
 * Answers for name and transform from the owning object, so renaming a component renames its
 * object.
 */
#include "engine/scene/component.h"

#include "engine/scene/callback_nesting.h"
#include "engine/scene/destruction.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type Component::kType{{.name = "Engine.Component", .base = &Object::kType}};

Transform& Component::GetTransform() const { return sceneObject_->GetTransform(); }

const std::string& Component::Name() const { return sceneObject_->Name(); }

void Component::SetName(std::string name) { sceneObject_->SetName(std::move(name)); }

void Component::DestroyImmediate() {
  // A second call, even from a callback during the destruction, ends here.
  if (IsDoomed()) return;
  CallbackNesting::RequireRoom();
  Destruction::Now(*this);
}

bool Component::IsDoomed() const { return doomed_ || sceneObject_->doomed_; }

}  // namespace kv

// The copies of one template that a pool container holds: those out in the scene and those put by.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace kv {

class TemplatePool : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  explicit TemplatePool(const SceneObject& original)
      : template_(const_cast<SceneObject*>(&original)) {}

  // What its copies are made from: a template or an object of the scene.
  SceneObject* Template() const { return template_.Get(); }
  // Copies that someone destroyed meanwhile no longer count.
  int SpawnedCount() const;
  int DespawnedCount() const;
  int TotalCount() const { return SpawnedCount() + DespawnedCount(); }
  std::vector<SceneObject*> Spawned() const;
  std::vector<SceneObject*> Despawned() const;

 private:
  friend class PoolContainer;

  Handle<SceneObject> template_;
  std::vector<Handle<SceneObject>> spawned_;
  std::vector<Handle<SceneObject>> despawned_;
};

}  // namespace kv

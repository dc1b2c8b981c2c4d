// A scene object that spawns copies of templates and takes them back, to spawn them again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/pool/template_pool.h"
#include "engine/scene/behaviour.h"

namespace kv {

// Copies that are put by wait inactive under the container; those spawned stand where they are
// placed, and are the container's to take back. Destroying the container destroys what it holds
// and has spawned.
class PoolContainer : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  ~PoolContainer() override;

  const std::string& PoolName() const { return poolName_; }

  // A copy put by before, or else a new one, active, under `parent` or else the container.
  SceneObject& Spawn(const SceneObject& original, Transform* parent = nullptr);
  SceneObject& Spawn(const SceneObject& original, Vector3 position, Quaternion rotation,
                     Transform* parent = nullptr);
  // Takes the copy back now, or after that many seconds of game time. Throws for an object that
  // this container has not spawned.
  void Despawn(SceneObject& copy, float seconds = 0);
  void DespawnAll();
  bool IsSpawned(const SceneObject& copy) const;

  // The pool of the template, made with `preloadAmount` copies put by when there was none. Spawn
  // makes one when it needs it.
  TemplatePool& CreatePool(const SceneObject& original, int preloadAmount = 0);
  TemplatePool* GetPool(const SceneObject& original) const;
  std::vector<TemplatePool*> TemplatePools() const;
  int SpawnedCount() const;

 private:
  friend class Pools;

  void OnCreate() override;
  void OnDestroy() override;

  TemplatePool* PoolOf(const SceneObject& copy, bool spawned) const;
  SceneObject& TakeOut(TemplatePool& pool, Transform* parent);
  void PutBy(TemplatePool& pool, SceneObject& copy);

  std::string poolName_;
  std::vector<std::shared_ptr<TemplatePool>> pools_;
  bool listed_ = false;
};

}  // namespace kv

/*
 * Counts and lists the copies of a pool that still exist. Dead handles are skipped but stay in the
 * lists, which PoolContainer sweeps when it moves copies.
 */
#include "engine/pool/template_pool.h"

#include <algorithm>

#include "engine/base/describe.h"

namespace kv {
namespace {

int LiveCount(const std::vector<Handle<SceneObject>>& copies) {
  return static_cast<int>(std::ranges::count_if(copies, [](const auto& copy) { return !!copy; }));
}

// A fresh vector in list order; its plain pointers hold only until a copy is destroyed.
std::vector<SceneObject*> Live(const std::vector<Handle<SceneObject>>& copies) {
  std::vector<SceneObject*> live;
  for (const Handle<SceneObject>& copy : copies) {
    if (copy) live.push_back(copy.Get());
  }
  return live;
}

}  // namespace

const Type TemplatePool::kType = Describe<TemplatePool>("Pool.TemplatePool");

int TemplatePool::SpawnedCount() const { return LiveCount(spawned_); }
int TemplatePool::DespawnedCount() const { return LiveCount(despawned_); }
std::vector<SceneObject*> TemplatePool::Spawned() const { return Live(spawned_); }
std::vector<SceneObject*> TemplatePool::Despawned() const { return Live(despawned_); }

}  // namespace kv

/*
 * Tracks containers in two ways. Find searches a list that containers join in OnCreate and leave
 * at their end, while All asks the object table and so also sees those never active.
 */
#include "engine/pool/pools.h"

#include <algorithm>

#include "engine/base/error.h"

namespace kv {

std::vector<PoolContainer*>& Pools::Listed() {
  // Never freed, so a container that dies during program exit can still take itself off.
  static auto& listed = *new std::vector<PoolContainer*>;
  return listed;
}

PoolContainer& Pools::Create(std::string poolName) {
  if (Find(poolName)) {
    throw Error(ErrorKind::InvalidOperation, "there is a pool container named '{}' already",
                poolName);
  }
  SceneObject& object = SceneObject::Create(poolName);
  auto& container = object.AddComponent<PoolContainer>();
  container.poolName_ = std::move(poolName);
  return container;
}

PoolContainer* Pools::Find(std::string_view poolName) {
  const auto& listed = Listed();
  // Names may repeat, since OnCreate does not compare them; the first listed wins.
  const auto found = std::ranges::find(listed, poolName, &PoolContainer::PoolName);
  return found == listed.end() ? nullptr : *found;
}

std::vector<PoolContainer*> Pools::All() {
  std::vector<PoolContainer*> all;
  for (const Handle<Object>& object : ObjectTable::FindAll(PoolContainer::kType)) {
    auto* container = static_cast<PoolContainer*>(object.Get());
    if (!container->GetSceneObject().IsTemplate()) all.push_back(container);
  }
  return all;
}

void Pools::DestroyAll() {
  std::vector<Handle<PoolContainer>> all;
  for (PoolContainer* container : All()) all.emplace_back(container);
  // Destroying one object may take another container with it, hence the handles.
  for (const Handle<PoolContainer>& container : all) {
    if (container) container->GetSceneObject().DestroyImmediate();
  }
}

}  // namespace kv

/*
 * Keeps a pool for each template, with one list of handles for copies out in the scene and one for
 * copies put by. TakeOut moves a copy to the first list and PutBy moves it back; spawning and
 * despawning come down to these two. A handle goes dead when its copy is destroyed elsewhere, so
 * both sweep the list they take from.
 */
#include "engine/pool/pool_container.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/pool/pools.h"
#include "engine/scene/instantiate.h"

namespace kv {
namespace {

// Every delayed despawn goes by this name, so CancelCalls with it drops all that wait.
constexpr std::string_view kDespawnCall = "Despawn";

bool Holds(const std::vector<Handle<SceneObject>>& copies, const SceneObject& copy) {
  return std::ranges::any_of(copies, [&](const auto& held) { return held.Get() == &copy; });
}

void Forget(std::vector<Handle<SceneObject>>& copies, const SceneObject& copy) {
  std::erase_if(copies, [&](const auto& held) { return !held || held.Get() == &copy; });
}

}  // namespace

const Type PoolContainer::kType =
    Describe<PoolContainer>("Pool.PoolContainer").Field<&PoolContainer::poolName_>("poolName");

PoolContainer::~PoolContainer() {
  // The list holds raw pointers; this covers an end without OnDestroy, which clears the flag.
  if (listed_) std::erase(Pools::Listed(), this);
}

// Listed only while it can be told of its end, so that the list never holds a dead one.
void PoolContainer::OnCreate() {
  if (poolName_.empty()) poolName_ = GetSceneObject().Name();
  Pools::Listed().push_back(this);
  listed_ = true;
}

void PoolContainer::OnDestroy() {
  // Off the list first, so that code run by the destruction below cannot find this container by
  // name.
  std::erase(Pools::Listed(), this);
  listed_ = false;
  // Spawned copies are wherever they were placed, and go with their container all the same.
  for (const auto& pool : pools_) {
    for (const Handle<SceneObject>& copy : pool->spawned_) {
      if (copy) copy->DestroyImmediate();
    }
  }
}

TemplatePool& PoolContainer::CreatePool(const SceneObject& original, int preloadAmount) {
  // A pool already there is returned as it is, and preloadAmount is then ignored.
  if (TemplatePool* present = GetPool(original)) return *present;
  // Each pool is allocated by itself, so the reference stays good if pools_ grows during
  // Instantiate.
  TemplatePool& pool = *pools_.emplace_back(std::make_shared<TemplatePool>(original));
  for (int i = 0; i < preloadAmount; ++i) {
    SceneObject& copy = Instantiate(original, &GetTransform());
    copy.SetActive(false);
    pool.despawned_.emplace_back(copy);
  }
  return pool;
}

TemplatePool* PoolContainer::GetPool(const SceneObject& original) const {
  for (const auto& pool : pools_) {
    if (pool->template_.Get() == &original) return pool.get();
  }
  return nullptr;
}

std::vector<TemplatePool*> PoolContainer::TemplatePools() const {
  std::vector<TemplatePool*> pools;
  pools.reserve(pools_.size());
  for (const auto& pool : pools_) pools.push_back(pool.get());
  return pools;
}

int PoolContainer::SpawnedCount() const {
  int count = 0;
  for (const auto& pool : pools_) count += pool->SpawnedCount();
  return count;
}

SceneObject& PoolContainer::TakeOut(TemplatePool& pool, Transform* parent) {
  Transform* place = parent ? parent : &GetTransform();
  // Without the sweep, back() below could be a handle to a destroyed copy.
  std::erase_if(pool.despawned_, [](const auto& copy) { return !copy; });
  if (pool.despawned_.empty()) {
    SceneObject& made = Instantiate(*pool.template_, place);
    made.SetActive(true);
    pool.spawned_.emplace_back(made);
    return made;
  }
  SceneObject& copy = *pool.despawned_.back();
  pool.despawned_.pop_back();
  pool.spawned_.emplace_back(copy);
  copy.GetTransform().SetParent(place, false);
  // Last, as activation may run callbacks: the copy already has its parent and counts as spawned.
  copy.SetActive(true);
  return copy;
}

SceneObject& PoolContainer::Spawn(const SceneObject& original, Transform* parent) {
  if (!original.IsAlive())
    throw Error(ErrorKind::DestroyedObject, "the template has been destroyed");
  return TakeOut(CreatePool(original), parent);
}

SceneObject& PoolContainer::Spawn(const SceneObject& original, Vector3 position,
                                  Quaternion rotation, Transform* parent) {
  SceneObject& copy = Spawn(original, parent);
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetRotation(rotation);
  return copy;
}

TemplatePool* PoolContainer::PoolOf(const SceneObject& copy, bool spawned) const {
  for (const auto& pool : pools_) {
    if (Holds(spawned ? pool->spawned_ : pool->despawned_, copy)) return pool.get();
  }
  return nullptr;
}

bool PoolContainer::IsSpawned(const SceneObject& copy) const { return PoolOf(copy, true); }

void PoolContainer::PutBy(TemplatePool& pool, SceneObject& copy) {
  // The lists change before SetActive, so a callback that despawns the copy again gets the error
  // instead of putting it by twice.
  Forget(pool.spawned_, copy);
  pool.despawned_.emplace_back(copy);
  copy.SetActive(false);
  copy.GetTransform().SetParent(&GetTransform(), false);
}

void PoolContainer::Despawn(SceneObject& copy, float seconds) {
  TemplatePool* pool = PoolOf(copy, true);
  if (!pool) {
    throw Error(ErrorKind::Argument, "'{}' was not spawned by the pool '{}'", copy.Name(),
                poolName_);
  }
  if (seconds <= 0) return PutBy(*pool, copy);
  // The copy may be destroyed or put by before the time is up, hence the handle and the second
  // search. The call sits in this behaviour's own agenda, so it does not outlive the container.
  CallLater(std::string(kDespawnCall), seconds, [this, target = Handle<SceneObject>(copy)] {
    TemplatePool* holder = target ? PoolOf(*target, true) : nullptr;
    if (holder) PutBy(*holder, *target);
  });
}

void PoolContainer::DespawnAll() {
  for (const auto& pool : pools_) {
    // Spawned() returns a new vector, so PutBy may edit spawned_ during the loop.
    for (SceneObject* copy : pool->Spawned()) PutBy(*pool, *copy);
  }
}

}  // namespace kv

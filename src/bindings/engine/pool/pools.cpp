/*
 * Registers the object pools for scripts: the static registry of pools, the container that spawns
 * and despawns copies, and the pool it keeps for a single template. The container's adapters turn
 * optional script arguments into full calls.
 */
#include "engine/pool/pools.h"

#include "bindings/engine/pool.h"
#include "script/class.h"

namespace kv {

void Lua_Pool_Pools::reg(lua_State* l) {
  script::Class<Pools>(l, "Pool.Pools")
      .Static<&Pools::Create>("Create")
      .Static<&Pools::Find>("Find")
      .Static<&Pools::Contains>("Contains")
      .Static<&Pools::All>("All")
      .Static<&Pools::DestroyAll>("DestroyAll");
}

// Each property has a getter and no setter, so scripts can watch a pool here but change it only
// through its container.
void Lua_Pool_TemplatePool::reg(lua_State* l) {
  script::Class<TemplatePool>(l, "Pool.TemplatePool")
      .Property<&TemplatePool::Template>("template")
      .Property<&TemplatePool::SpawnedCount>("spawnedCount")
      .Property<&TemplatePool::DespawnedCount>("despawnedCount")
      .Property<&TemplatePool::TotalCount>("totalCount")
      .Property<&TemplatePool::Spawned>("spawned")
      .Property<&TemplatePool::Despawned>("despawned");
}

// The four forms of Spawn take one, two, three or four arguments after self, so the count alone
// tells them apart. A new form with one of these counts would have to differ by type.
void Lua_Pool_PoolContainer::reg(lua_State* l) {
  using P = PoolContainer;
  script::Class<P, Behaviour>(l, "Pool.PoolContainer")
      .Method<[](P& self, const SceneObject& original) -> SceneObject& {
        // The written return type matters: without it the lambda would return a SceneObject by
        // value and not a reference to the spawned one.
        return self.Spawn(original);
      },
              [](P& self, const SceneObject& original, Transform* parent) -> SceneObject& {
                return self.Spawn(original, parent);
              },
              [](P& self, const SceneObject& original, Vector3 position, Quaternion rotation)
                  -> SceneObject& { return self.Spawn(original, position, rotation); },
              [](P& self, const SceneObject& original, Vector3 position, Quaternion rotation,
                 Transform* parent) -> SceneObject& {
                return self.Spawn(original, position, rotation, parent);
              }>("Spawn")
      .Method<[](P& self, SceneObject& copy, std::optional<float> seconds) {
        // Leaving out the seconds is the same as passing 0.
        self.Despawn(copy, seconds.value_or(0));
      }>("Despawn")
      .Method<&P::DespawnAll>("DespawnAll")
      .Method<&P::IsSpawned>("IsSpawned")
      .Method<[](P& self, const SceneObject& original,
                 std::optional<int> preloadAmount) -> TemplatePool& {
        // Without an amount, the pool is created with a preload of 0.
        return self.CreatePool(original, preloadAmount.value_or(0));
      }>("CreatePool")
      .Method<&P::GetPool>("GetPool")
      .Property<&P::PoolName>("poolName")
      .Property<&P::TemplatePools>("pools")
      .Property<&P::SpawnedCount>("spawnedCount");
}

}  // namespace kv

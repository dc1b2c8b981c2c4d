/*
 * Spawns copies of a template from a pool and follows them as they are put by, reused or
 * destroyed. A container keeps one TemplatePool for each template, made on the first Spawn or by
 * CreatePool, and Pools finds containers by name. The counts show which copies the pool still
 * holds.
 */
#include "engine/pool/pool_container.h"

#include "engine/base/error.h"
#include "engine/pool/pools.h"
#include "support/engine.h"

namespace kv {
namespace {

class PoolContainers : public Engine {
 protected:
  // The template stays out of play, yet its copies must come out active.
  PoolContainers() { original.SetActive(false); }

  SceneObject& original = SceneObject::Create("Crate");
  PoolContainer& pool = Pools::Create("Crates");
};

TEST_F(PoolContainers, SpawnCopiesAndTakeThemBackToSpawnAgain) {
  SceneObject& first = pool.Spawn(original);
  SceneObject& second = pool.Spawn(original, {1, 2, 3}, FromEuler({0, 90, 0}));
  EXPECT_EQ(first.Name(), "Crate");
  EXPECT_TRUE(first.IsActiveSelf() && second.IsActiveSelf());
  EXPECT_EQ(first.GetTransform().Parent(), &pool.GetTransform());
  EXPECT_THAT(second.GetTransform().Position(), IsNear({1, 2, 3}));
  EXPECT_EQ(pool.SpawnedCount(), 2);

  pool.Despawn(first);
  EXPECT_FALSE(first.IsActiveSelf());
  EXPECT_FALSE(pool.IsSpawned(first));
  Transform& shelf = SceneObject::Create("Shelf").GetTransform();
  // The same object returns, now under the given parent and active again.
  EXPECT_EQ(&pool.Spawn(original, &shelf), &first);
  EXPECT_EQ(first.GetTransform().Parent(), &shelf);
  EXPECT_TRUE(first.IsActiveSelf());

  TemplatePool& crates = *pool.GetPool(original);
  EXPECT_EQ(crates.Template(), &original);
  EXPECT_EQ(crates.TotalCount(), 2);
  // Takes back the copy under the shelf as well as the one under the pool.
  pool.DespawnAll();
  EXPECT_EQ(crates.DespawnedCount(), 2);
  EXPECT_THAT(pool.TemplatePools(), ElementsAre(&crates));
}

TEST_F(PoolContainers, PreloadAndForgetCopiesThatOthersDestroy) {
  TemplatePool& crates = pool.CreatePool(original, 3);
  // The template has its pool already, so this gives that one back and the 5 adds nothing.
  EXPECT_EQ(&pool.CreatePool(original, 5), &crates);
  EXPECT_EQ(crates.DespawnedCount(), 3);
  SceneObject& copy = pool.Spawn(original);
  EXPECT_EQ(crates.TotalCount(), 3);
  // Destroyed behind the pool's back: both counts drop, leaving the two copies that were put by.
  copy.DestroyImmediate();
  EXPECT_EQ(crates.SpawnedCount(), 0);
  EXPECT_EQ(crates.TotalCount(), 2);
}

TEST_F(PoolContainers, TakeBackLaterOnlyWhatTheySpawned) {
  SceneObject& copy = pool.Spawn(original);
  // The delay of 0.5 lies between the 0.4 and the 0.6 seconds that have passed at the two checks.
  pool.Despawn(copy, 0.5F);
  Advance(0.4s);
  EXPECT_TRUE(pool.IsSpawned(copy));
  Advance(0.2s);
  EXPECT_FALSE(pool.IsSpawned(copy));
  // It was taken back already, and the template was never spawned; both are errors.
  EXPECT_THROW(pool.Despawn(copy), Error);
  EXPECT_THROW(pool.Despawn(original), Error);
}

TEST_F(PoolContainers, AreFoundByNameAndDestroyedWithWhatTheyHold) {
  EXPECT_EQ(Pools::Find("Crates"), &pool);
  EXPECT_THROW(Pools::Create("Crates"), Error);
  PoolContainer& idle = Pools::Create("Barrels");
  // An inactive container can still be found and still comes in the order of creation.
  idle.GetSceneObject().SetActive(false);
  EXPECT_TRUE(Pools::Contains("Barrels"));
  EXPECT_THAT(Pools::All(), ElementsAre(&pool, &idle));

  const Handle<SceneObject> spawned =
      pool.Spawn(original, &SceneObject::Create("Shelf").GetTransform());
  const Handle<SceneObject> putBy = pool.Spawn(original);
  pool.Despawn(*putBy);
  Pools::DestroyAll();
  // Copies go with their pool wherever they are, whether under another parent or put by; the
  // template stays.
  EXPECT_FALSE(spawned || putBy);
  EXPECT_THAT(Pools::All(), IsEmpty());
  EXPECT_EQ(Pools::Find("Crates"), nullptr);
  EXPECT_TRUE(original.IsAlive());
}

}  // namespace
}  // namespace kv

/*
 * Spawns copies of a prefab from a script's pool, gives them back at once or after a delay, and
 * checks that a returned copy is handed out again before a new one is made.
 */
#include "engine/pool/pools.h"
#include "support/game.h"

namespace kv {
namespace {

class ScriptPools : public Game {};

TEST_F(ScriptPools, SpawnCopiesOfATemplateAndTakeThemBack) {
  folder.Write("resources/crate.prefab", R"({"name": "Crate", "children": [{"name": "Lid"}]})");
  // `first` is back in the pool when the third Spawn comes, so `again` is the same object,
  // switched on and moved under the shelf.
  Run(R"(
    crate = Engine.Resources.Load('crate')
    crates = Pool.Pools.Create('Crates')
    first = crates:Spawn(crate, Engine.Vector3(1, 2, 3), Engine.Quaternion.identity)
    second = crates:Spawn(crate)
    crates:Despawn(first)
    again = crates:Spawn(crate, Engine.SceneObject('Shelf').transform))");
  EXPECT_TRUE(
      Eval<bool>("again == first and first.activeSelf and first.transform.parent.name == 'Shelf'"));
  EXPECT_TRUE(Eval<bool>("first.transform:Find('Lid') ~= nil"));
  EXPECT_EQ(Eval<int>("crates.spawnedCount"), 2);
  Run("crates:Despawn(second, 0.5)");
  Advance(0.6s);
  EXPECT_TRUE(Eval<bool>("not crates:IsSpawned(second) and not second.activeSelf"));
  EXPECT_EQ(Eval<int>("crates:GetPool(crate).despawnedCount"), 1);
  EXPECT_TRUE(Eval<bool>("Pool.Pools.Find('Crates') == crates and #Pool.Pools.All() == 1"));
  // The template is not one of its own copies, so the pool refuses it.
  EXPECT_THAT(ErrorOf("crates:Despawn(crate)"), HasSubstr("was not spawned by the pool 'Crates'"));
  EXPECT_EQ(Eval<int>("crates:CreatePool(Engine.SceneObject('Barrel'), 2).totalCount"), 2);
}

}  // namespace
}  // namespace kv

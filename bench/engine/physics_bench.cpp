/*
 * Measures what 10,000 resting colliders add to a frame, and checks that a line cast among them
 * allocates nothing. All the boxes hang under one parent, so switching that parent gives both
 * sides of the comparison in a single scene.
 */
#include "engine/physics/physics.h"

#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/scene_object.h"

namespace kv::bench {
namespace {

const Figure kFigure("physics/idle", [](Report& report) {
  Game game;
  SceneObject& crowd = SceneObject::Create("crowd");
  for (int i = 0; i < 10'000; ++i) {
    SceneObject& box = SceneObject::Create("box");
    box.GetTransform().SetParent(&crowd.GetTransform());
    box.GetTransform().SetPosition(Vector3(i % 100, 0, i / 100) * 2.0F);
    // Every tenth box is a trigger, 1,000 in all.
    box.AddComponent<BoxCollider>().SetTrigger(i % 10 == 0);
  }
  const auto frames = [&crowd](bool withColliders) {
    return [&crowd, withColliders](benchmark::State& state) {
      crowd.SetActive(withColliders);
      // These untimed frames absorb the cost of switching the crowd.
      for (int i = 0; i < 3; ++i) Game::Step();
      for (auto _ : state) Game::Step();
    };
  };
  report.Compare({"frame, 10,000 colliders to none", frames(true), frames(false)}, 1.2);

  // The comparison may have left the crowd switched off.
  crowd.SetActive(true);
  const auto cast = [] { benchmark::DoNotOptimize(Physics::Linecast({-5, 2, -5}, {90, -1, 90})); };
  cast();
  report.AtMost("allocations in a line cast", static_cast<double>(CountAllocations(cast)), 0);
});

}  // namespace
}  // namespace kv::bench

/*
 * Runs one long Lua script against a stored prefab: it casts rays and shapes at the colliders,
 * moves a character among them, then destroys the yard and checks that an old hit lets go of its
 * collider. The checks are Lua asserts, and their numbers follow from the prefab's sizes.
 */
#include "support/game.h"

namespace kv {
namespace {

using PhysicsBindings = Game;

TEST_F(PhysicsBindings, AScriptProbesAndWalksAStoredYard) {
  // The floor's top is at 0, the mist's at 5 + 2 = 7 and the post's near face at x = 4 - 1 = 3.
  // The hero's layer keeps it out of the rays that pass through it.
  folder.Write("resources/yard.prefab", R"({"name": "yard", "children": [
    {"name": "floor", "layer": "Water",
     "components": [{"type": "BoxCollider", "center": [0, -1, 0], "size": [20, 2, 20]}]},
    {"name": "mist", "components": [
      {"type": "SphereCollider", "center": [0, 5, 0], "radius": 2, "isTrigger": true}]},
    {"name": "post", "position": [4, 0, 0],
     "components": [{"type": "CapsuleCollider", "radius": 1, "height": 8}]},
    {"name": "hero", "position": [0, 3, 0], "layer": "Ignore Raycast", "components": [
      {"type": "CharacterController", "center": [0, 1, 0], "skinWidth": 0.1}]}]})");
  // Water is bit 4, so its mask is 16, and an unknown name adds nothing. The hero stops at 3 - 0.5
  // - 0.1 = 2.4, its radius and skin short of the post.
  Run(R"(
    local Physics, V, Flags = Engine.Physics, Engine.Vector3, Engine.CollisionFlags
    local function near(a, b) return math.abs(a - b) < 1e-4 end
    local yard = Engine.Object.Instantiate(Engine.Resources.Load('yard'))
    local sky, down = V(0, 10, 0), V(0, -1, 0)
    local water = Engine.Layers.GetMask('Water', 'Unheard')
    assert(water == 16 and Engine.Layers.GetMask('Default', 'UI') == 33)

    local hit = Physics.Raycast(sky, down)
    assert(hit.collider.isTrigger and hit.transform.name == 'mist' and near(hit.distance, 3))
    assert(near(Physics.Linecast(sky, down, water).point.y, 0) and hit.normal == V(0, 1, 0))
    assert(Physics.Raycast(sky, down, 2) == nil and #Physics.RaycastAll(sky, down) == 2)
    assert(Physics.CheckSphere(sky, 3.1) and not Physics.CheckCapsule(sky, V(0, 2, 0), 1, water))

    local hero = yard:GetComponentInChildren(Engine.CharacterController)
    assert(hero:Move(V(0, -9, 0)) == Flags.Below and hero.isGrounded)
    assert(hero:Move(V(9, 0, 0)) == Flags.Sides and not hero.isGrounded)
    assert(near(hero.transform.position.x, 2.4) and near(hero.bounds.min.y, 0.1))

    Engine.Object.DestroyImmediate(yard)
    assert(hit.collider == nil and hit.transform == nil and Physics.Raycast(sky, down) == nil))");
}

}  // namespace
}  // namespace kv

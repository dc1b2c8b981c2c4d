/*
 * Asks rays, spheres and capsules about placed colliders and compares the answers with geometry
 * worked out by hand. Queries mostly follow a change directly, with no frame in between, because
 * they must see the scene as it is at that moment. Broken shapes and arguments must neither be hit
 * nor disturb the answers about sound ones, and a cube mesh must answer as a box does.
 */
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/physics/collision/triangle_tree.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/placing.h"
#include "support/engine.h"

namespace kv {
namespace {

using Queries = Engine;

TEST_F(Queries, RaysMeetEachShapeWhereGeometrySays) {
  PlaceCollider({0, 0, 10}, {2, 2, 2}, {0, 45, 0});
  // A sphere stretched unevenly takes its largest scale: 0.5 * 10 gives radius 5. The ray passes 3
  // beside the centre and so meets it 4 before, at z = 6.
  PlaceCollider<SphereCollider>({10, 0, 10}, {1, 10, 1});
  // The cap's centre is at y = 0.5 with radius 0.5. A ray at 0.8 is 0.3 above it and meets it 0.4
  // before the centre, at z = 9.6.
  PlaceCollider<CapsuleCollider>({20, 0, 10});
  PlaceCollider<MeshCollider>({30, 0, 10}, {4, 4, 4})
      .SetSharedMesh(Resources::Load<Mesh>("meshes/cube"));

  const float root2 = std::sqrt(2.0F);
  const struct {
    Vector3 origin, point, normal;
  } cases[] = {
      {{0.5, 0, 0}, {0.5, 0, 10.5 - root2}, {root2 / 2, 0, -root2 / 2}},
      {{13, 0, 0}, {13, 0, 6}, {0.6, 0, -0.8}},
      {{20, 0.8, 0}, {20, 0.8, 9.6}, {0, 0.6, -0.8}},
      {{31, 1.5, 0}, {31, 1.5, 8}, {0, 0, -1}},
  };
  for (const auto& [origin, point, normal] : cases) {
    // The direction has length 7 on purpose: distances must come in world units and not in
    // multiples of it. All origins have z = 0, so the distance equals the z of the point.
    const auto hit = Physics::Raycast(origin, {0, 0, 7});
    ASSERT_TRUE(hit) << origin.x;
    EXPECT_THAT(hit->point, IsNear(point));
    EXPECT_THAT(hit->normal, IsNear(normal));
    EXPECT_NEAR(hit->distance, point.z, 1e-4);
    // A line that ends 0.01 before the surface must not reach it.
    EXPECT_FALSE(Physics::Linecast(origin, point - Vector3(0, 0, 0.01)));
  }
}

TEST_F(Queries, SeeChangesMadeInTheSameFrame) {
  Transform& parent = SceneObject::Create("parent").GetTransform();
  BoxCollider& box = PlaceCollider({0, 0, 5});
  box.GetTransform().SetParent(&parent);
  const auto hitFrom = [](float x, int mask = ~0) {
    return Physics::Raycast({x, 0, 0}, kForward, 100, mask).has_value();
  };

  for (const float x : {0.0F, 10.0F, 20.0F}) {
    // Moves only the parent; the child's collider must follow, and its former place must be empty
    // at once.
    parent.SetPosition({x, 0, 0});
    EXPECT_TRUE(hitFrom(x));
    EXPECT_FALSE(hitFrom(x - 10));
  }
  box.GetSceneObject().SetLayer(31);
  EXPECT_FALSE(hitFrom(20, 1));
  // Layer 31 is the sign bit of the int mask.
  EXPECT_TRUE(hitFrom(20, 1 << 31));
  box.SetEnabled(false);
  EXPECT_FALSE(hitFrom(20));
}

TEST_F(Queries, ACastLeavesOutTheColliderThatItStartsIn) {
  PlaceCollider({0, 0, 9});
  const Handle<Collider> near = PlaceCollider({0, 0, 4});
  PlaceCollider({0, 0, 0});
  const auto hits = Physics::RaycastAll({}, kForward);
  ASSERT_EQ(hits.size(), 2U);
  // Placed after the farther box, yet it comes first, so the order is by distance.
  EXPECT_EQ(hits.front().collider, near);
}

TEST_F(Queries, SpheresAndCapsulesTouchSurfacesAndInsides) {
  PlaceCollider({}, {10, 10, 10});
  EXPECT_TRUE(Physics::CheckSphere({}, 0.1F));
  // The point is 0.3 and 0.4 away from the edge at (5, 5), a distance of 0.5, which lies between
  // the two radii.
  EXPECT_TRUE(Physics::CheckSphere({5.3, 5.4, 0}, 0.51F));
  EXPECT_FALSE(Physics::CheckSphere({5.3, 5.4, 0}, 0.49F));
  // Both ends are far outside the box, so only the middle of the capsule can touch it: 5.9 - 1 is
  // below the face at 5, 6.1 - 1 is above.
  EXPECT_TRUE(Physics::CheckCapsule({-20, 5.9, 0}, {20, 5.9, 0}, 1));
  EXPECT_FALSE(Physics::CheckCapsule({-20, 6.1, 0}, {20, 6.1, 0}, 1));
}

TEST_F(Queries, NonsenseHitsNothingAndSpoilsNothing) {
  // 3e38 is close to the largest float, so adding an extent can overflow to infinity.
  for (const float scale : {0.0F, -1.0F, 1e30F}) PlaceCollider({0, 3e38, 0}, Vector3(scale));
  PlaceCollider<SphereCollider>({0, 50, 0}).SetRadius(NAN);
  PlaceCollider<MeshCollider>({});
  BoxCollider& box = PlaceCollider({0, 0, 5}, {-1, 1, 1});
  // The layer lets the last query look for this box alone. Mirrored by its scale, it must still be
  // hit at 5 - 0.5.
  box.GetSceneObject().SetLayer(8);
  Step(3);

  EXPECT_FALSE(Physics::Raycast({}, {}));
  EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, kForward));
  EXPECT_FALSE(Physics::Raycast({}, kForward, NAN));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, NAN));
  EXPECT_THAT(Physics::Raycast({}, kForward, 10, 1 << 8).value().point, IsNear({0, 0, 4.5}));
}

TEST_F(Queries, ACubeMeshAnswersLikeABoxAtAnyScale) {
  const Handle<Mesh> cube = Resources::Load<Mesh>("meshes/cube");
  // One scale mirrors the cube and one flattens it to a plane. The ray starts a million units up,
  // where a float is only exact to about 0.06.
  for (const Vector3& scale : {Vector3(1, 3, 5), Vector3(-2, 3, 2), Vector3(4, 0, 4)}) {
    SceneObject& box = PlaceCollider({}, scale, {20, 30, 40}).GetSceneObject();
    MeshCollider& mesh = PlaceCollider<MeshCollider>({}, scale, {20, 30, 40});
    mesh.SetSharedMesh(cube);
    const auto hits = Physics::RaycastAll({0.2, 1e6, 0.1}, -kUp);
    ASSERT_EQ(hits.size(), 2U) << scale.x;
    EXPECT_THAT(hits[0].point, IsNear(hits[1].point));
    EXPECT_THAT(hits[0].normal, IsNear(hits[1].normal));

    // With the box gone, only the mesh can answer the sphere checks.
    box.DestroyImmediate();
    const Vector3 above = hits[0].point + hits[0].normal * 0.1F;
    EXPECT_TRUE(Physics::CheckSphere(above, 0.101F)) << scale.x;
    EXPECT_FALSE(Physics::CheckSphere(above, 0.099F)) << scale.x;
    mesh.DestroyImmediate();
  }
}

TEST_F(Queries, AMeshHasOneTreeUntilItChanges) {
  // A mesh of its own, built from the cube's data, so that SetData does not change the loaded one.
  const auto mesh = MakeCounted<Mesh>(Resources::Load<Mesh>("meshes/cube")->Data());
  const auto tree = TriangleTree::Of(*mesh);
  EXPECT_EQ(TriangleTree::Of(*mesh), tree);
  // The same data again still counts as a change.
  mesh->SetData(mesh->Data());
  EXPECT_NE(TriangleTree::Of(*mesh), tree);
}

}  // namespace
}  // namespace kv

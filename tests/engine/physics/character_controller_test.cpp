/*
 * Moves a character through small scenes of boxes, slopes and meshes and compares where its feet
 * end with positions that follow from the geometry. Most tests use Walk, which splits a way into
 * sixty moves with a downward pull, because contact with the ground shows only when a move presses
 * against it. The last two check every single move of a long run, one for a straight course over
 * hills and one for never ending inside a collider.
 */
#include "engine/physics/character_controller.h"

#include <cmath>
#include <random>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/placing.h"
#include "support/engine.h"

namespace kv {
namespace {

constexpr float kSkin = 0.02F;  // a tolerance that covers the gap it keeps

// Gentle hills, 40 units across, in squares of one unit.
Handle<Mesh> RollingHills() {
  // Forty squares need 41 points a side. Point number at lies in column at % kSide and row at /
  // kSide.
  constexpr std::uint32_t kSide = 41;
  MeshData hills;
  auto& triangles = hills.submeshes.emplace_back();
  for (std::uint32_t at = 0; at < kSide * kSide; ++at) {
    const float x = at % kSide - 20.0F;
    const float z = at / kSide - 20.0F;
    hills.positions.emplace_back(x, std::sin(x * 0.6F) * std::cos(z * 0.5F), z);
    // Points on the far edges begin no square; without this their indices would wrap to the next
    // row or run past the end.
    if (x == 20 || z == 20) continue;
    triangles.insert(triangles.end(), {at, at + kSide, at + 1, at + 1, at + kSide, at + kSide + 1});
  }
  return MakeCounted<Mesh>(hills);
}

class Walking : public Engine {
 protected:
  // Sixty small moves under gravity; gives the flags of the last.
  int Walk(Vector3 way) {
    int flags = 0;
    // The pull adds up to 6 units down over the sixty moves, enough to land from any height used
    // with Walk here.
    for (int i = 0; i < 60; ++i) flags = walker.Move(way / 60.0F + Vector3(0, -0.1, 0));
    return flags;
  }
  // The walker is 2 high with its position in the middle, so its feet are one unit below.
  Vector3 Feet() const { return walker.GetTransform().Position() - kUp; }

  // The top of the ground is at y = 0.
  BoxCollider& ground = PlaceCollider({0, -0.5, 0}, {100, 1, 100});
  CharacterController& walker = PlaceCollider<CharacterController>({0, 1.2, 0});
};

TEST_F(Walking, SlidesAlongWallsAndPassesTriggers) {
  // The wall's near face is at z = 3 and the walker's radius is 0.5, so it stops at z = 2.5 while
  // x still covers its full 6. The trigger stands across that way and must not hold it up.
  PlaceCollider({0, 2, 3.5}, {100, 4, 1});
  PlaceCollider({3, 1, 2}, {1, 4, 4}).SetTrigger(true);
  EXPECT_EQ(Walk({6, 0, 6}), CharacterController::kSides | CharacterController::kBelow);
  EXPECT_THAT(Feet(), IsNear({6, 0, 2.5}, kSkin));

  // One huge move must not jump through the wall, and a move that is not a number must leave the
  // position as it was.
  walker.Move({0, 0, 1000});
  walker.Move({NAN, 0, 0});
  EXPECT_THAT(Feet(), IsNear({6, 0, 2.5}, kSkin));
}

TEST_F(Walking, ClimbsALowStepButNotAHighOne) {
  // The tops are at 0.25 and 0.7. The first rise is climbed; the second, of 0.45, stops the walker
  // a radius before its face at z = 6, hence 5.5.
  PlaceCollider({0, 0, 6}, {4, 0.5, 8});
  PlaceCollider({0, 0, 10}, {4, 1.4, 8});
  Walk({0, 0, 9});
  EXPECT_NEAR(Feet().y, 0.25, kSkin);
  EXPECT_NEAR(Feet().z, 5.5, 0.05);
}

TEST_F(Walking, ClimbsAndRestsOnAGentleSlopeButNotASteepOne) {
  Transform& ramp = PlaceCollider({0, 0, 3}, {4, 0.01, 20}, {-60, 0, 0}).GetTransform();
  Walk({0, 0, 6});
  EXPECT_LT(Feet().y, 0.1);

  ramp.SetEulerAngles({-30, 0, 0});
  Walk({0, 0, 4});
  const Vector3 onSlope = Feet();
  EXPECT_GT(onSlope.y, 2);
  // Only the downward pull is left, and it must not make the walker creep down the slope.
  Walk({});
  EXPECT_THAT(Feet(), IsNear(onSlope, 1e-3F));
}

TEST_F(Walking, GetsOutOfTheGroundAndStopsAtACeiling) {
  PlaceCollider({0, 3.5, 0}, {4, 1, 4});
  // The feet start 0.3 below the ground's surface; a move of zero is enough to bring them out.
  walker.GetTransform().SetPosition({0, 0.7, 0});
  walker.Move({});
  EXPECT_THAT(Feet(), IsNear({}, kSkin));
  // The ceiling's underside is at y = 3, so a body 2 high gets its feet to 1.
  EXPECT_EQ(walker.Move({0, 5, 0}), CharacterController::kAbove);
  EXPECT_THAT(Feet(), IsNear({0, 1, 0}, kSkin));
}

TEST_F(Walking, KeepsItsPaceOverAMesh) {
  MeshData hills;
  hills.submeshes.emplace_back();
  // Rows of two points, one unit apart and by turns 0 and 0.3 high. Row 11 lies at z = 9 and is a
  // high one, which gives the 0.3 expected at the end.
  for (std::uint32_t i = 0; i < 20; ++i) {
    for (const float x : {-5.0F, 5.0F}) hills.positions.emplace_back(x, 0.3F * (i % 2), i - 2.0F);
    const std::uint32_t at = 2 * i;
    auto& triangles = hills.submeshes[0];
    if (i > 0) triangles.insert(triangles.end(), {at - 2, at, at + 1, at - 2, at + 1, at - 1});
  }
  ground.SetEnabled(false);
  PlaceCollider<MeshCollider>({}).SetSharedMesh(MakeCounted<Mesh>(hills));
  Walk({2, 0, 9});
  EXPECT_TRUE(walker.IsGrounded());
  EXPECT_THAT(Feet(), IsNear({2, 0.3, 9}, 0.05F));
}

TEST_F(Walking, ClimbsNarrowStairsAtAnyPace) {
  // Step i begins at z = 1 + 0.3 * i and its top is at 0.3 * i. Each tread is narrower than the
  // walker's radius, so it touches several steps at once.
  for (int i = 1; i <= 5; ++i) PlaceCollider({0, 0, 11 + 0.3 * i}, {4, 0.6 * i, 20});
  for (const int moves : {1, 10, 60, 1000}) {
    walker.GetTransform().SetPosition({0, 1.01, 0});
    for (int i = 0; i < moves; ++i) walker.Move({0, -0.01, 5.0 / moves});
    EXPECT_NEAR(Feet().y, 1.5, kSkin) << moves;
    EXPECT_GT(Feet().z, 4.5) << moves;
  }
}

TEST_F(Walking, IsNotCaughtBySeamsOrByItsOwnParts) {
  // Twenty-five unit cubes make a wall 5 wide and 5 high with its face at z = 0.6. Falling and
  // sliding along it crosses seams both ways. Integer division in i / 5 picks the row.
  for (int i = 0; i < 25; ++i) PlaceCollider({i % 5, 0.5 + i / 5, 1.1});
  PlaceCollider({0, 1, 0}).GetTransform().SetParent(&walker.GetTransform());
  walker.Move({0, 3.5, 0});
  Walk({4, 0, 2});
  EXPECT_THAT(Feet(), IsNear({4, 0, 0.1}, kSkin));
}

TEST_F(Walking, RisesOutOfHillsAndCrossesThemInAStraightLine) {
  ground.SetEnabled(false);
  // The negative scale mirrors the mesh and so reverses its triangles, which must still count as
  // ground.
  PlaceCollider<MeshCollider>({}, {-1, 1, 1}).SetSharedMesh(RollingHills());
  walker.GetTransform().SetPosition({-15, 0, -9});
  Walk({});
  const Vector3 stride{0.1, -0.1, 0.06};
  for (int i = 0; i < 300; ++i) {
    const Vector3 before = Feet();
    ASSERT_EQ(walker.Move(stride), CharacterController::kBelow) << i;
    const Vector3 gone = Feet() - before;
    // Takes the height from the move itself, so only x and z are held to the stride.
    ASSERT_THAT(gone, IsNear({stride.x, gone.y, stride.z})) << i;
  }
}

TEST_F(Walking, NeverEndsAMoveInsideAnything) {
  std::mt19937 random(1);
  const auto within = [&](float reach) {
    std::uniform_real_distribution<float> any(-reach, reach);
    // Braces fix the order of the three draws from left to right, which parentheses would not.
    return Vector3{any(random), any(random), any(random)};
  };
  PlaceCollider<MeshCollider>({}).SetSharedMesh(RollingHills());
  for (int i = 0; i < 20; ++i) {
    const auto place = [&] { return within(1) * Vector3(10, 2, 10); };
    PlaceCollider(place(), within(4), within(180));
    PlaceCollider<CapsuleCollider>(place(), within(2), within(180));
  }
  // The check below covers the walker's own volume and names no mask, so the walker changes its
  // layer first in order not to count as its own obstacle.
  walker.GetSceneObject().SetLayer(2);
  walker.GetTransform().SetPosition({0, 10, 0});
  float travelled = 0;
  for (int i = 0; i < 3000; ++i) {
    const Vector3 before = Feet();
    // Every tenth move may be ten times larger. The pull of 2 percent towards the origin keeps the
    // walker among the obstacles, and the last term is its weight.
    walker.Move(within(i % 10 == 0 ? 4 : 0.4F) - before * 0.02F - kUp * 0.1F);
    travelled += distance(before, Feet());
    ASSERT_FALSE(Physics::CheckCapsule(Feet() + kUp * 0.5F, Feet() + kUp * 1.5F, 0.5F)) << i;
    ASSERT_GT(Feet().y, 0) << i;
  }
  // A walker that got stuck at once would pass all the checks above.
  EXPECT_GT(travelled, 500);
}

}  // namespace
}  // namespace kv

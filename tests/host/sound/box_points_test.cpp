#include "host/sound/box_points.h"
#include "support/game.h"

namespace kv {
namespace {

TEST_F(Game, ABoxOfPointsFindsTheNearestToItsCentre) {
  Run(R"(box = UserFMOD.BoxPoints()
         box.size = 1
         local function Point(x, z, index)
           local point = UserFMOD.MeshPoint()
           point.Position, point.index = Engine.Vector3(x, 0, z), index
           return point
         end
         box.Points = {Point(3, 0, 1), Point(0, 2, 2), Point(-2, 0, 3), Point(0, -2, 4)})");
  // Of the two points at the same distance, the later one.
  EXPECT_EQ(Eval<int>("box.nearestPoint.index"), 4);
  EXPECT_EQ(Eval<float>("box.nearestDistanceSqrMagnitude"), 4);
  Run("box.Center = Engine.Vector3(2, 0, 0)");
  EXPECT_EQ(Eval<int>("box.nearestPoint.index"), 1);
  EXPECT_EQ(Eval<float>("box.nearestDistanceSqrMagnitude"), 1);

  // Strictly less than `size` apart on every axis.
  EXPECT_TRUE(
      Eval<bool>("box:isInThisBox(Engine.Vector3(0, 0, 0), Engine.Vector3(0.9, -0.9, 0.5))"));
  EXPECT_FALSE(Eval<bool>("box:isInThisBox(Engine.Vector3(0, 0, 0), Engine.Vector3(1, 0, 0))"));
  EXPECT_FALSE(Eval<bool>("box:isInThisBox(Engine.Vector3(0, 0, 0), Engine.Vector3(0, 0, -2))"));
}

}  // namespace
}  // namespace kv

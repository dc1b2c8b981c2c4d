// Tests of points against areas, lines, triangles and boxes, against numbers worked out by hand.
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/terrain.h"
#include "engine/scene/scene_object.h"
#include "host/render/geo_utils.h"
#include "support/engine.h"

namespace kv {
namespace {

using Edge = GeoUtils::Edge;

class GeoPoints : public Engine {};

// Only x and z count, so the first point is inside although its height of 9 is far above both
// corners. Points with x = 1 or z = 0 lie on the border and are outside.
TEST_F(GeoPoints, AGridIsOpenAndTakesItsCornersInEitherOrder) {
  const struct {
    Vector3 point;
    bool inside;
  } kCases[] = {{{0.5F, 9, 0.5F}, true},
                {{1, 0, 0.5F}, false},
                {{0.5F, 0, 0}, false},
                {{-0.1F, 0, 0.5F}, false}};
  for (const auto& [point, inside] : kCases) {
    EXPECT_EQ(GeoUtils::IsInsideGrid(point, {0, 0, 0}, {1, 0, 1}), inside);
    // The corners change places here, so the span has to be ordered by axis before the comparison.
    EXPECT_EQ(GeoUtils::IsInsideGrid(point, {1, 5, 1}, {0, 0, 0}), inside);
    EXPECT_EQ(GeoUtils::IsInsideGrid2D({point.x, point.z}, {1, 1}, {0, 0}), inside);
  }
}

TEST_F(GeoPoints, LinesMeetAtHeightZeroOrNotAtAll) {
  // Seen from above, the lines x = z and x + z = 2 meet at (1, 1). The heights 5 and 1 play no
  // part, and the result has y = 0.
  EXPECT_EQ(GeoUtils::IntersectXZ({0, 5, 0}, {2, 5, 2}, {0, 1, 2}, {2, 1, 0}), Vector3(1, 0, 1));
  // The same crossing in y and z: the x of 9 is dropped and comes back as 0.
  EXPECT_EQ(GeoUtils::IntersectYZ({9, 0, 0}, {9, 2, 2}, {0, 0, 2}, {0, 2, 0}), Vector3(0, 1, 1));
  // Parallel, and so nearly parallel that the determinant is below 0.00001.
  EXPECT_EQ(GeoUtils::IntersectXZ({0, 0, 0}, {1, 0, 1}, {0, 0, 1}, {1, 0, 2}), GeoUtils::kParallel);
  // The directions (1, 0) and (1, 0.000005) have a determinant of about 0.000005.
  EXPECT_EQ(GeoUtils::IntersectXZ({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1.000005F}).x,
            GeoUtils::kParallel.x);

  // The point is where the endless lines meet, and it is written even when the segments miss each
  // other. In the last case the lines meet at x = 2, which is 1 past the end of the first segment,
  // so the result is false but the point is {2, 0, 0}. A caller must go by the returned flag, not
  // by the point.
  const struct {
    Edge a, b;
    bool crosses;
    Vector3 point;
  } kCases[] = {{{{0, 0, 0}, {2, 0, 2}}, {{0, 0, 2}, {2, 0, 0}}, true, {1, 0, 1}},
                {{{0, 0, 0}, {1, 0, 1}}, {{0, 0, 1}, {1, 0, 2}}, false, GeoUtils::kParallel},
                {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 0, 1}}, false, {1, 0, 0}},  // touching
                {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, -1}, {2, 0, 1}}, false, {2, 0, 0}}};
  for (const auto& [a, b, crosses, expected] : kCases) {
    Vector3 point;
    EXPECT_EQ(GeoUtils::IntersectSegments(a, b, point), crosses);
    EXPECT_EQ(point, expected);
  }
}

TEST_F(GeoPoints, ARayCountsOnlyWhatLiesStrictlyAheadAndWithin) {
  const Ray ray{{0, 0, 0}, {1, 0, 0}};
  EXPECT_TRUE(GeoUtils::IntersectRaySegment(ray, {{2, 0, -1}, {2, 0, 1}}));
  EXPECT_FALSE(GeoUtils::IntersectRaySegment(ray, {{-2, 0, -1}, {-2, 0, 1}}));  // behind
  // The ray passes exactly through the end at z = 0, which does not count as a crossing.
  EXPECT_FALSE(GeoUtils::IntersectRaySegment(ray, {{2, 0, 0}, {2, 0, 1}}));     // at an end
  EXPECT_FALSE(GeoUtils::IntersectRaySegment(ray, {{0, 0, 1}, {3, 0, 1}}));     // parallel
  // The variant for y and z takes the two ends as separate vectors. It follows the same rule: the
  // segment at y = 2 is ahead, the one at y = -2 behind.
  const Ray up{{0, 0, 0}, {0, 1, 0}};
  EXPECT_TRUE(GeoUtils::IntersectRaySegmentYZ(up, {0, 2, -1}, {0, 2, 1}));
  EXPECT_FALSE(GeoUtils::IntersectRaySegmentYZ(up, {0, -2, -1}, {0, -2, 1}));
}

TEST_F(GeoPoints, APolygonAboveHeightZeroCountsOnlyCrossingsWellWithinItsEdges) {
  const auto square = [](float h) {
    return std::vector<Vector3>{{0, h, 0}, {1, h, 0}, {1, h, 1}, {0, h, 1}};
  };
  // A line along x through z = 0.05 meets an edge 0.05 from one end and 0.95 from the other, and
  // 0.05 * 0.95 = 0.0475. Through the middle it is 0.5 * 0.5 = 0.25. Raising the square by 0.3
  // sets 0.3 * 0.3 = 0.09 against that product, so the higher the polygon, the further from the
  // corners a crossing must lie to count.
  const struct {
    Vector3 point;
    float height;
    bool inside;
  } kCases[] = {{{0.5F, 0, 0.5F}, 0, true},     {{1.5F, 0, 0.5F}, 0, false},
                {{-0.5F, 0, 0.5F}, 0, false},   {{0.5F, 0, 0.05F}, 0, true},
                {{0.5F, 0, 0.5F}, 0.3F, true},     // 0.25 of the dot product against 0.09
                {{0.5F, 0, 0.05F}, 0.3F, false}};  // 0.0475 against 0.09
  for (const auto& [point, height, inside] : kCases) {
    EXPECT_EQ(GeoUtils::IsInsidePolygon(point, square(height)), inside)
        << testing::PrintToString(point) << " at " << height;
  }
}

TEST_F(GeoPoints, TheFlatAreaIsTwiceTheTriangleAndAnEdgeIsInside) {
  // Legs of 1 enclose an area of 0.5. The flat version leaves out the halving, so the two
  // functions cannot stand in for each other.
  EXPECT_EQ(GeoUtils::TriangleArea2D({0, 0}, {1, 0}, {0, 1}), 1);
  EXPECT_EQ(GeoUtils::TriangleArea3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.5F);
  // The slanted edge is x + y = 1: (0.5, 0.5) lies on it and is inside, while (0.6, 0.6) adds up
  // to 1.2. This differs from the grid, whose border is outside.
  const struct {
    Vector2 point;
    bool inside;
  } kCases[] = {{{0.2F, 0.2F}, true},
                {{0.5F, 0}, true},
                {{0.5F, 0.5F}, true},
                {{0.6F, 0.6F}, false},
                {{-0.01F, 0.5F}, false}};
  for (const auto& [point, inside] : kCases) {
    EXPECT_EQ(GeoUtils::IsInsideTriangle2D(point, {0, 0}, {1, 0}, {0, 1}), inside);
    EXPECT_EQ(GeoUtils::IsInsideTriangle3D({point, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), inside);
  }
}

TEST_F(GeoPoints, AnglesRunFromXThroughZAndRisingPointsSortAfterEqualOnes) {
  const std::pair<Vector3, float> kCases[] = {
      {{1, 0, 0}, 0}, {{0, 0, 1}, 90}, {{-1, 0, 0}, 180}, {{0, 0, -1}, 270}, {{0, 1, 0}, 90}};
  for (const auto& [point, angle] : kCases) {
    EXPECT_NEAR(GeoUtils::GetRadialCoord(point, {}).angle, angle, 1e-4) << angle;
  }
  EXPECT_FLOAT_EQ(GeoUtils::GetRadialCoord({3, 0, 4}, {0, 0, 0}).distance, 5);

  // The centre is the middle of the bounding box, not the mean: x and z both run from -1 to 2,
  // which gives 0.5, where the means would be 0.4 and 0.6. {2, 0, 2} and {1, 0, 1} share the angle
  // 45, and the one given first stays first.
  std::vector<Vector3> points{{0, 0, -1}, {2, 0, 2}, {-1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  GeoUtils::RadialSort(points);  // about (0.5, 0, 0.5)
  EXPECT_THAT(points, ElementsAre(Vector3(2, 0, 2), Vector3(1, 0, 1), Vector3(0, 0, 1),
                                  Vector3(-1, 0, 0), Vector3(0, 0, -1)));
  // Three at 0 about (1.5, 0, 0): the second is raised to 0.1, and the third follows it.
  std::vector<Vector3> three{{3, 0, 0}, {-1, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  // The distances of the three are 1.5, 0.5 and 2.5, so equal angles are not put in order of
  // distance.
  GeoUtils::RadialSort(three);
  EXPECT_THAT(three,
              ElementsAre(Vector3(3, 0, 0), Vector3(2, 0, 0), Vector3(4, 0, 0), Vector3(-1, 0, 0)));
}

TEST_F(GeoPoints, BoxesMeetInTheSmallerOfTheTwoSpans) {
  const Vector3 pts[] = {{1, 2, 3}, {-1, 5, 0}, {0, 0, 4}};
  const Bounds around = GeoUtils::GetPolyBounds(pts);
  EXPECT_EQ(around.Min(), Vector3(-1, 0, 0));
  EXPECT_EQ(around.Max(), Vector3(1, 5, 4));
  EXPECT_EQ(GeoUtils::GetPolyBounds({}).extents, Vector3());

  // Bounds takes a centre and half sizes, so this box runs from -0.5 to 0.5 on each axis.
  const Bounds unit{{0, 0, 0}, {0.5F, 0.5F, 0.5F}};
  // The result is the middle of the overlap. In the last case b2 runs from -0.75 to 0.25 along x,
  // the overlap from -0.5 to 0.25, and its middle is -0.125. Boxes that lie apart give a point
  // too, so the result alone does not tell whether they meet.
  const struct {
    Bounds b2;
    Vector3 point;
  } kCases[] = {{{{0.5F, 0, 0}, {0.5F, 0.5F, 0.5F}}, {0.25F, 0, 0}},
                {unit, {0, 0, 0}},
                {{{1, 0, 0}, {0.5F, 0.5F, 0.5F}}, {0.5F, 0, 0}},  // touching
                {{{3, 0, 0}, {0.5F, 0.5F, 0.5F}}, {0, 0, 0}},     // apart: b1's centre
                {{{-0.25F, 0, 0}, {0.5F, 0.5F, 0.5F}}, {-0.125F, 0, 0}}};
  for (const auto& [b2, point] : kCases) {
    EXPECT_EQ(GeoUtils::GetBoundsIntersectPoint(unit, b2), point);
  }
}

TEST_F(GeoPoints, APointGoesToTheFootOfItsPerpendicular) {
  // A plane holds the points where normal * p + distance = 0, and the normal need not have length
  // 1. {0, 0, 3} with -6 is the plane z = 2, so {1, 1, 1} moves to z = 2. With a normal as short
  // as 0.000001 the point is left where it is.
  const struct {
    Vector3 p;
    Plane plane;
    Vector3 foot;
  } kCases[] = {{{0, 5, 0}, {{0, 2, 0}, 0}, {0, 0, 0}},
                {{3, -4, 1}, {{0, 2, 0}, 0}, {3, 0, 1}},
                {{1, 1, 1}, {{0, 0, 3}, -6}, {1, 1, 2}},
                {{1, 2, 3}, {{0, 0.000001F, 0}, 5}, {1, 2, 3}}};
  for (const auto& [p, plane, foot] : kCases) {
    EXPECT_THAT(GeoUtils::ProjectPointToPlane(p, plane), IsNear(foot));
  }
}

TEST_F(GeoPoints, APointDropsOntoTheActiveTerrainAndStaysWithoutOne) {
  EXPECT_EQ(GeoUtils::GetTerrainPosition({1, 7, 2}, {10, 0, 10}), Vector3(1, 7, 2));
  Terrain& terrain = SceneObject::Create("ground").AddComponent<Terrain>();
  terrain.GetTransform().SetPosition({0, 3, 0});
  terrain.size = {100, 10, 100};
  terrain.heightmapResolution = 2;
  terrain.heights = {0, 1, 0, 1};  // rising along x from 0 to 10
  // 15 of 100 along x is 0.15 of the rise of 10, so 1.5, and the terrain itself stands at 3. The
  // point's own height of 7 is replaced by 4.5.
  EXPECT_THAT(GeoUtils::GetTerrainPosition({15, 7, 2}, {10, 1, 10}), IsNear({15, 4.5F, 2}));
}

TEST_F(GeoPoints, GizmosDrawTheEdgesOfABoxAndARectangle) {
  GizmoUtils::DrawBounds({{0, 0, 0}, {1, 2, 3}});
  EXPECT_EQ(DebugLines::Count(), 12U);
  GizmoUtils::DrawRectangle({0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1});
  EXPECT_EQ(DebugLines::Count(), 16U);
  // The lines last for one frame and have to be drawn again for the next.
  Step();
  EXPECT_EQ(DebugLines::Count(), 0U);
}

}  // namespace
}  // namespace kv

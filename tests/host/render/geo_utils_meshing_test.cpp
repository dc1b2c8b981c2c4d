// Meshes from polygons and paths, and the curve pieces under them, against numbers worked out by
// hand.
#include <cmath>
#include <numeric>
#include <set>

#include "host/render/geo_utils.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

class GeoMeshing : public Engine {
 protected:
  // Of all the mesh's triangles, seen from above; negative for those that face down.
  static float AreaFromAbove(const MeshData& data, float* least = nullptr) {
    float sum = 0;
    // Starts above any area so that the first triangle replaces it; a mesh without indices leaves
    // it infinite.
    float smallest = INFINITY;
    const auto& indices = data.submeshes.front();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vector3 a = data.positions[indices[i]];
      // Half the y of the cross product is the signed area of the triangle's shadow on the xz
      // plane, so height differences do not count.
      const float up =
          glm::cross(data.positions[indices[i + 1]] - a, data.positions[indices[i + 2]] - a).y / 2;
      sum += up;
      smallest = std::min(smallest, up);
    }
    if (least) *least = smallest;
    return sum;
  }

  // Built anew for each test, as the fixture is, but shared by the calls within one test.
  Mesh mesh;
};

// The cell is larger than the square, so nothing is cut: four corners and two triangles, hence six
// indices. The area is taken without its sign, which leaves the facing open.
TEST_F(GeoMeshing, ASquareInOneCellIsAFanOfItsFourCorners) {
  const Vector3 square[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  GeoUtils::GenerateMeshFromPoly(square, 2, mesh);
  const MeshData& data = mesh.Data();
  EXPECT_EQ(data.positions.size(), 4U);
  EXPECT_EQ(data.submeshes.front().size(), 6U);
  EXPECT_NEAR(std::abs(AreaFromAbove(data)), 1, 1e-5);
}

TEST_F(GeoMeshing, APolygonIsCoveredByCellsClippedToIt) {
  // A square of side 2 in cells of 0.5, from -0.1: 3 x 3 cells lie wholly inside.
  const Vector3 square[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
  GeoUtils::GenerateMeshFromPoly(square, 0.5F, mesh);
  const MeshData& data = mesh.Data();
  float least = 0;
  const float area = AreaFromAbove(data, &least);
  EXPECT_NEAR(std::abs(area), 4, 1e-4);
  EXPECT_GT(least * area, 0);  // every triangle turns the same way
  // Five cells a side reach across the square, 25 in all. The 9 inner ones give two triangles
  // each, 18, and the 16 on the border at least one each.
  EXPECT_GE(data.submeshes.front().size() / 3, 18U + 16U);
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    EXPECT_EQ(data.normals[i], kUp);
    EXPECT_EQ(data.tangents[i], Vector4(1, 0, 0, 1));
    EXPECT_EQ(data.uv[i], Vector2(data.positions[i].x, data.positions[i].z) * 0.1F);
  }

  // Built into the mesh that still holds the square, so the area of 3 * 3 / 2 = 4.5 also shows
  // that the old triangles are gone.
  const Vector3 triangle[] = {{0, 0, 0}, {3, 0, 0}, {0, 0, 3}};
  GeoUtils::GenerateMeshFromPoly(triangle, 0.7F, mesh);
  EXPECT_NEAR(std::abs(AreaFromAbove(mesh.Data())), 4.5F, 1e-3);
}

TEST_F(GeoMeshing, BezierHandlesAreAThirdOfTheirSegmentsAlongTheWayOn) {
  const Vector3 two[] = {{0, 0, 0}, {3, 0, 0}};
  EXPECT_THAT(GeoUtils::GetBezierSegments(two),
              ElementsAre(Vector3(0, 0, 0), IsNear({0.999999F, 0, 0}), IsNear({2.000001F, 0, 0}),
                          Vector3(3, 0, 0)));
  // Three points give 3 * 2 + 1 = 7 controls: the points themselves at 0, 3 and 6, with two
  // handles between neighbours.
  const Vector3 bent[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}};
  const std::vector<Vector3> controls = GeoUtils::GetBezierSegments(bent);
  ASSERT_EQ(controls.size(), 7U);
  // Halfway between the directions of the two segments, 0 and 45 degrees, so the cosine and sine
  // of 22.5. Both handles at the bend lie along it, but each takes a third of its own segment: 1 /
  // 3 before the point and sqrt(2) / 3 after it.
  const Vector3 tangent(0.9238795F, 0, 0.3826834F);
  EXPECT_THAT(controls[2], IsNear(Vector3(1, 0, 0) - tangent * 0.333333F));
  EXPECT_THAT(controls[4], IsNear(Vector3(1, 0, 0) + tangent * std::sqrt(2.0F) * 0.3333333F));
  const Vector3 straight[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  const std::vector<Vector3> flat = GeoUtils::GetBezierSegments(straight);
  EXPECT_EQ(flat[2], Vector3(1, 0, 0));  // no tangent: both handles on the point
  EXPECT_EQ(flat[4], Vector3(1, 0, 0));
  // A single point has no segment, so there are no controls at all, not even the point.
  EXPECT_THAT(GeoUtils::GetBezierSegments(std::span(two, 1)), IsEmpty());
}

TEST_F(GeoMeshing, ACubicIsSampledFromItsFirstToItsFourthPoint) {
  const Vector3 points[] = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
  EXPECT_THAT(GeoUtils::GetBezierPoints(points, 2), ElementsAre(points[0], points[3]));
  // The middle sample is at t = 0.5, where the weights are 1, 3, 3 and 1 over 8: x = (9 + 3) / 8 =
  // 1.5 and y = (9 + 9) / 8 = 2.25.
  EXPECT_THAT(GeoUtils::GetBezierPoints(points, 3),
              ElementsAre(points[0], IsNear({1.5F, 2.25F, 0}), points[3]));
  EXPECT_THAT(GeoUtils::GetBezierPoints(points, 1), ElementsAre(points[0]));
  EXPECT_THAT(GeoUtils::GetBezierPoints(points, 0), IsEmpty());

  std::vector<Vector3> segments(2);
  // Each row holds the weights of the four points for one sample. There is room for two samples,
  // so the third row must go unused; equal weights give the plain mean, (1.5, 1.5, 0).
  std::vector<Vector4> factor{{1, 0, 0, 0}, {0.25F, 0.25F, 0.25F, 0.25F}, {9, 9, 9, 9}};
  GeoUtils::GetBezierPointsOnSegment(points[0], points[1], points[2], points[3], segments, factor);
  EXPECT_THAT(segments, ElementsAre(points[0], Vector3(1.5F, 1.5F, 0)));
}

TEST_F(GeoMeshing, TheWayAcrossIsAQuarterTurnFromXTowardsZ) {
  const Vector3 straight[] = {{0, 0, 0}, {1, 0, 0}, {5, 3, 0}};
  EXPECT_THAT(GeoUtils::GetWidthDirections(std::span(straight, 2)),
              ElementsAre(Vector3(0, 0, 1), Vector3(0, 0, 1)));
  // The ends take the turn of their only segment, (0, 0, 1) and (-1, 0, 0); the corner takes the
  // mean of both, brought back to length one.
  const Vector3 corner[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
  EXPECT_THAT(GeoUtils::GetWidthDirections(corner),
              ElementsAre(Vector3(0, 0, 1), IsNear(Vector3(-1, 0, 1) / std::sqrt(2.0F)),
                          Vector3(-1, 0, 0)));
}

TEST_F(GeoMeshing, ARibbonHasTwoVerticesForEachStepOfEachLane) {
  const Vector3 path[] = {{0, 0, 0}, {10, 0, 0}};
  const float width[] = {2, 2};
  GeoUtils::GenerateMeshFromCurve(path, width, 1, mesh);
  const MeshData& data = mesh.Data();
  // Each step has its own pair of vertices on every lane, so 10 * 3 * 2 = 60 and neighbouring
  // steps share none.
  EXPECT_EQ(data.positions.size(), 60U);  // 10 steps of 3 lanes
  // Three lanes bound two strips, each with two triangles a step: 10 * 2 * 2 = 40.
  EXPECT_EQ(data.submeshes.front().size(), 40U * 3);
  EXPECT_NEAR(std::abs(AreaFromAbove(data)), 20, 1e-3);
  std::set<float> across;
  float along = 0;
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    across.insert(data.uv[i].x);
    along = std::max(along, data.uv[i].y);
    EXPECT_THAT(Vector3(data.tangents[i]), IsNear({0, 0, 1}));
    EXPECT_EQ(data.tangents[i].w, 1);
    EXPECT_EQ(data.normals[i], kUp);
  }
  // The lanes lie at z = -1, 0 and 1, as the width of 2 is split evenly about the path, yet u goes
  // up by 1 / 3 and ends at 2 / 3, not at 1.
  EXPECT_THAT(across, ElementsAre(0, 1 / 3.0F, 2 / 3.0F));
  // Along the path v is not scaled to one but reaches the length, 10.
  EXPECT_FLOAT_EQ(along, 10);
  EXPECT_EQ(data.positions[0], Vector3(0, 0, -1));
  EXPECT_EQ(data.positions[2], Vector3(0, 0, 0));  // the next lane, at the same step
}

TEST_F(GeoMeshing, TheBuildersRefuseWhatTheyCannotBuildFrom) {
  const Vector3 path[] = {{0, 0, 0}, {10, 0, 0}};
  const float width[] = {2, 2};
  // Steps of zero or less, too few points, and a width missing for a point are all refused. So are
  // tiny steps: 1e-7 on a path of 10 would ask for a hundred million. A cubic needs four points
  // and a width direction two.
  const std::function<void()> kCases[] = {
      [&] { GeoUtils::GenerateMeshFromPoly(path, 0, mesh); },
      [&] { GeoUtils::GenerateMeshFromPoly(path, -1, mesh); },
      [&] { GeoUtils::GenerateMeshFromPoly({}, 1, mesh); },
      [&] { GeoUtils::GenerateMeshFromPoly(path, 1e-5F, mesh); },
      [&] { GeoUtils::GenerateMeshFromCurve(std::span(path, 1), width, 1, mesh); },
      [&] { GeoUtils::GenerateMeshFromCurve(path, std::span(width, 1), 1, mesh); },
      [&] { GeoUtils::GenerateMeshFromCurve(path, width, 0, mesh); },
      [&] { GeoUtils::GenerateMeshFromCurve(path, width, 1e-7F, mesh); },
      [&] { GeoUtils::GetBezierPoints(path, 3); },
      [&] { GeoUtils::GetWidthDirections(std::span(path, 1)); },
  };
  for (const auto& build : kCases) EXPECT_THAT(FailureOf(build), HasSubstr("ArgumentError"));
  // No call in this test succeeds, so an empty mesh shows that arguments are refused before any
  // vertex is stored.
  EXPECT_TRUE(mesh.Data().positions.empty());
}

}  // namespace
}  // namespace kv

// A mesh's volume, surface and creases in the world, against numbers worked out by hand.
#include <numbers>

#include "engine/assets/resources.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "host/render/geo_utils.h"
#include "support/engine.h"

namespace kv {
namespace {

using Triangle = GeoUtils::Triangle;

constexpr float kPi = std::numbers::pi_v<float>;

// The unit cube on its eight corners, each face two triangles wound the same way outwards.
MeshData Triangles(std::vector<Vector3> positions, std::vector<std::uint32_t> indices) {
  MeshData data;
  data.positions = std::move(positions);
  data.submeshes = {std::move(indices)};
  return data;
}

MeshData SharedCorners() {
  MeshData data;
  // The bits of i are the corner's x, y and z: corner 5, binary 101, lies at (1, 0, 1).
  for (int i = 0; i < 8; ++i) data.positions.emplace_back(i & 1, (i >> 1) & 1, (i >> 2) & 1);
  // Each row walks round the rim of its face, so that cutting from the first to the third corner
  // gives two triangles that do not overlap.
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  std::vector<std::uint32_t> indices;
  for (const auto& face : faces) {
    // A copy that can be changed, since the table is const and the winding may have to be turned.
    std::array<std::uint32_t, 4> q{};
    std::ranges::copy(face, q.begin());
    const Vector3 a = data.positions[q[0]];
    const Vector3 normal = glm::cross(data.positions[q[1]] - a, data.positions[q[2]] - a);
    // The normal is held against the way from the cube's centre to two opposite corners; a
    // negative sum means it points inwards. The first face has the normal (0, 0, -1) and a sum of
    // 0.5 + 0.5 = 1, so it keeps its order.
    if (glm::dot(normal, a - Vector3(0.5F)) +
            glm::dot(normal, data.positions[q[2]] - Vector3(0.5F)) <
        0) {
      // Swapping the second and fourth corners reverses the turn but keeps the same diagonal.
      std::swap(q[1], q[3]);
    }
    indices.insert(indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  }
  data.submeshes = {indices};
  return data;
}

class GeoMeasures : public Engine {
 protected:
  // Each call makes a new object, with the mesh on its filter and the renderer beside it, as the
  // measures are given the renderer and not the mesh.
  MeshRenderer& Shown(MeshData data) {
    SceneObject& object = SceneObject::Create("shape");
    object.AddComponent<MeshFilter>().sharedMesh = MakeCounted<Mesh>(std::move(data));
    return object.AddComponent<MeshRenderer>();
  }
};

// One cube serves all rows, as each row sets position and scale outright. Moving it must change
// nothing; scaling by (1, 2, 3) gives a volume of 6 and an area of 2 * (2 + 3 + 6) = 22.
TEST_F(GeoMeasures, ACubeHoldsItsVolumeAndSurfaceInTheWorld) {
  MeshRenderer& cube = Shown(SharedCorners());
  const struct {
    Vector3 position;
    Vector3 scale;
    float volume;
    float area;
  } kCases[] = {{{0, 0, 0}, {1, 1, 1}, 1, 6},
                {{30, -7, 12}, {1, 1, 1}, 1, 6},
                {{5, 5, 5}, {2, 2, 2}, 8, 24},
                {{0, 0, 0}, {1, 2, 3}, 6, 22}};
  for (const auto& [position, scale, volume, area] : kCases) {
    cube.GetTransform().SetPosition(position);
    cube.GetTransform().SetLocalScale(scale);
    EXPECT_NEAR(GeoUtils::CalculateVolume(cube), volume, 1e-4);
    EXPECT_NEAR(GeoUtils::CalculateSurfArea(cube), area, 1e-4);
  }
}

TEST_F(GeoMeasures, ComplexityAddsEachCreaseByTheLengthOfItsEdge) {
  // Two triangles on the diagonal from corner 0 to corner 2, of length sqrt(2). With foldY = 1 the
  // last corner moves from (0, 0, 1) to (0, 1, 0), which puts the normals at a right angle.
  const auto quad = [](float foldY) {
    MeshData data;
    data.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, foldY, 1 - foldY}};
    data.submeshes = {{0, 2, 1, 0, 3, 2}};
    return data;
  };
  // A crease counts as the angle between the two normals times the length of the shared edge. The
  // cube has 12 * pi / 2 = 6 * pi, its face diagonals being flat. A triangle and its reverse meet
  // on all three edges but count once, with pi over the edge from 0 to 2.
  const struct {
    MeshData mesh;
    float complexity;
  } kCases[] = {
      {quad(0), 0},                                           // flat
      {quad(1), kPi / 2 * std::sqrt(2.0F)},                   // folded along the diagonal
      {SharedCorners(), 6 * kPi},                             // twelve edges, square
      {Resources::Load<Mesh>("meshes/cube")->Data(), 0},      // faces share no vertex
      {Triangles(quad(0).positions, {0, 2, 1, 0, 2, 1}), 0},  // a copy
      {Triangles(quad(0).positions, {0, 2, 1, 0, 1, 2}), kPi * std::sqrt(2.0F)},  // turned over
  };
  for (const auto& [mesh, complexity] : kCases) {
    EXPECT_NEAR(GeoUtils::CalculateComplexity(Shown(mesh)), complexity, 1e-3) << complexity;
  }
}

TEST_F(GeoMeasures, WithoutAMeshEveryMeasureIsZero) {
  MeshRenderer& bare = SceneObject::Create("bare").AddComponent<MeshRenderer>();
  EXPECT_EQ(GeoUtils::CalculateVolume(bare), 0);
  EXPECT_EQ(GeoUtils::CalculateSurfArea(bare), 0);
  EXPECT_EQ(GeoUtils::CalculateComplexity(bare), 0);
  // Now there is a filter, but no mesh has been set on it.
  bare.GetSceneObject().AddComponent<MeshFilter>();
  EXPECT_EQ(GeoUtils::CalculateComplexity(bare), 0);
  EXPECT_EQ(GeoUtils::CalculateVolume(Shown(Triangles({{1, 2, 3}}, {}))), 0);
}

TEST_F(GeoMeasures, TrianglesAreTheSameWhateverTheirOrderAndShareTheirFirstCommonIndices) {
  EXPECT_TRUE(Triangle(1, 2, 3).IsSame({3, 1, 2}));
  EXPECT_TRUE(Triangle(1, 2, 3).IsSame({2, 1, 3}));
  EXPECT_FALSE(Triangle(1, 2, 3).IsSame({1, 2, 4}));
  // Started at 0 so that the -1 expected below, for a second common index that does not exist,
  // must have been written by the call.
  int pid1 = 0;
  int pid2 = 0;
  GeoUtils::SharedEdge({1, 2, 3}, {3, 2, 5}).GetEdge(pid1, pid2);
  EXPECT_EQ(std::pair(pid1, pid2), std::pair(2, 3));
  GeoUtils::SharedEdge({1, 2, 3}, {4, 5, 1}).GetEdge(pid1, pid2);
  EXPECT_EQ(std::pair(pid1, pid2), std::pair(1, -1));

  // Two common indices make a neighbour: entry 1 shares 2 and 3 with entry 0, while entry 4 shares
  // only 1 and is left out. The number passed is the triangle's own place in the list, which is
  // skipped; a copy elsewhere still counts, and -1 skips nothing.
  const Triangle list[] = {{1, 2, 3}, {3, 2, 5}, {1, 2, 3}, {7, 8, 9}, {1, 5, 6}};
  EXPECT_THAT(GeoUtils::HasSharedEdge(list[0], 0, list), ElementsAre(1, 2));
  EXPECT_THAT(GeoUtils::HasSharedEdge(list[0], 2, list), ElementsAre(0, 1));
  EXPECT_THAT(GeoUtils::HasSharedEdge({7, 8, 1}, -1, list), ElementsAre(3));
}

}  // namespace
}  // namespace kv

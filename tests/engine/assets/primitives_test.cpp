/*
 * Loads the built-in shapes and checks size, volume and winding from their triangles alone, then
 * checks that an unknown shape is refused while decoding.
 */
#include <numbers>

#include "engine/assets/importer.h"
#include "engine/assets/mesh.h"
#include "engine/assets/resources.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

TEST_F(Engine, PrimitivesHaveTheirSizeAndFaceOutwards) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const struct {
    std::string name;
    Vector3 size;
    float volume;
    // Zero for a closed shape, where opposite sides cancel out. The open plane and quad keep their
    // area of 1 in the direction they face.
    Vector3 facing = {};  // the sum of its triangles' areas, each with its direction
  } shapes[] = {
      {"cube", {1, 1, 1}, 1},
      {"sphere", {1, 1, 1}, kPi / 6},
      {"capsule", {1, 2, 1}, kPi / 6 + kPi / 4},
      {"cylinder", {1, 1, 1}, kPi / 4},
      {"cone", {1, 1, 1}, kPi / 12},
      {"plane", {1, 0, 1}, 0, kUp},
      {"quad", {1, 1, 0}, 0, -kForward},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const Handle<Mesh> mesh = Resources::Load<Mesh>("meshes/" + shape.name);
    EXPECT_THAT(mesh->GetBounds().Min(), IsNear(-shape.size / 2.0F));
    EXPECT_THAT(mesh->GetBounds().Max(), IsNear(shape.size / 2.0F));

    const MeshData& data = mesh->Data();
    const auto& indices = data.submeshes.at(0);
    float volume = 0;
    Vector3 facing;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const auto corner = [&](int n) { return data.positions[indices[i + n]]; };
      const Vector3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0F;
      // Winding and normal must agree to within about 18 degrees. A triangle wound the wrong way
      // gives a negative value.
      ASSERT_GT(glm::dot(Normalized(area), data.normals[indices[i]]), 0.95F);
      // Adds the signed volume of the pyramid from the origin to this triangle. Each of a cube's
      // 12 triangles gives 0.5 * 0.5 / 3, or 1/12, together 1.
      volume += glm::dot(area, corner(0)) / 3;
      facing += area;
    }
    // Flat facets cut a little off round shapes, hence the 3 percent. For the plane and quad that
    // leaves no tolerance at all.
    EXPECT_NEAR(volume, shape.volume, shape.volume * 0.03F);
    EXPECT_THAT(facing, IsNear(shape.facing));
  }
}

TEST_F(Engine, AMeshFileMustNameAKnownShape) {
  EXPECT_THAT(FailureOf([] {
                Decode({"a.mesh", R"({"shape": "torus"})"});
              }),
              HasSubstr("a.mesh: shape: there is no shape \"torus\""));
}

}  // namespace
}  // namespace kv

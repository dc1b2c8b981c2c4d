/*
 * Packs small models written in three formats and decodes the meshes from their bundles. Each
 * source faces along its own positive z, and each result must face along negative z with clockwise
 * triangles. The tests thereby check the change of axes, the baked transforms, the units and the
 * winding together.
 */
#include <array>

#include "engine/assets/mesh.h"
#include "engine/base/bytes.h"
#include "tools/pack/packing.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Leaves room for rounding in the transforms, where an exact comparison could fail.
MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, Vector3(x, y, z)) < 1e-5F; }

class Models : public Packing {
 protected:
  // Packs first, so the assets must be written before this call. A model's bundle is named after
  // its file.
  MeshData Import(const std::string& file) const {
    Pack();
    return DecodeMesh(Entry(file + ".ab", file));
  }

  // Each model here faces its viewer, who in our space looks along z.
  static void ExpectFacingTheViewer(const MeshData& mesh) {
    EXPECT_THAT(mesh.normals, SizeIs(mesh.positions.size()));
    EXPECT_THAT(mesh.normals, testing::Each(IsAt(0, 0, -1)));
    for (const auto& indices : mesh.submeshes) {
      for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = mesh.positions[indices[i]];
        const Vector3 b = mesh.positions[indices[i + 1]];
        const Vector3 c = mesh.positions[indices[i + 2]];
        // With a at (0, 0), b at (0, 1) and c at (1, 0), the z of the cross product is -1:
        // clockwise with x to the right and y up.
        EXPECT_LT(glm::cross(b - a, c - a).z, 0) << "not clockwise";
      }
    }
  }
};

TEST_F(Models, AnObjGetsNormalsAndASubmeshForEachMaterial) {
  WriteAssets({{"wall.mtl", "newmtl stone\nnewmtl wood\n"},
               {"wall.obj",
                "mtllib wall.mtl\nv 0 0 2\nv 1 0 2\nv 1 1 2\nv 0 1 2\n"
                "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                "o a\nusemtl stone\nf 1/1 2/2 3/3 4/4\n"
                "o b\nusemtl wood\nf 1/1 2/2 3/3\n"
                "o c\nusemtl stone\nf 1/1 3/3 4/4\n"}});
  const MeshData mesh = Import("wall.obj");

  // The quad splits into two triangles, 6 indices, and object c adds 3 more of the same stone.
  // Submeshes follow materials, not objects, so wood has just its own 3.
  EXPECT_THAT(mesh.submeshes, ElementsAre(SizeIs(9), SizeIs(3)));
  ExpectFacingTheViewer(mesh);
  ASSERT_THAT(mesh.uv, SizeIs(mesh.positions.size()));
  for (std::size_t i = 0; i < mesh.uv.size(); ++i) {
    // Each source corner has x and y equal to its u and v, so a mixed-up pairing would show here.
    // Only z changes sign, from 2 to -2.
    EXPECT_THAT(mesh.positions[i], IsAt(mesh.uv[i].x, mesh.uv[i].y, -2));
  }
}

TEST_F(Models, AGltfHasItsNodesBakedEvenWhenTheyMirror) {
  // The format counts v from the top, so these put the image upright.
  const std::array<float, 15> data = {0, 0, 0, 1, 0, 0, 0, 1, 0, /* uv */ 0, 1, 1, 1, 0, 0};
  // Nine floats of positions take 36 bytes, which is where the second accessor starts; six of uv
  // bring the buffer to 60.
  WriteAssets({{"data/pair.bin", {reinterpret_cast<const char*>(data.data()), sizeof data}},
               {"pair.gltf", R"({
    "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [{"translation": [0, 0, 3], "children": [1, 2]},
              {"mesh": 0, "translation": [5, 0, 0]}, {"mesh": 0, "scale": [-2, 1, 1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3,
                   "type": "VEC2"}],
    "bufferViews": [{"buffer": 0, "byteLength": 60}],
    "buffers": [{"uri": "data/pair.bin", "byteLength": 60}]})"}});
  const MeshData mesh = Import("pair.gltf");

  // The parent's z of 3 reaches both children and becomes -3. The first child moves x from 0 and 1
  // to 5 and 6; the second scales 1 to -2.
  EXPECT_THAT(mesh.positions,
              UnorderedElementsAre(IsAt(5, 0, -3), IsAt(6, 0, -3), IsAt(5, 1, -3), IsAt(0, 0, -3),
                                   IsAt(-2, 0, -3), IsAt(0, 1, -3)));
  EXPECT_THAT(mesh.submeshes, ElementsAre(SizeIs(6)));
  // A negative scale reverses the winding, so the mirrored triangle passes only if its corners are
  // put back in order.
  ExpectFacingTheViewer(mesh);
  ASSERT_THAT(mesh.uv, SizeIs(6));
  // The source has v = 1 where y is 0 and v = 0 where y is 1, so v must come out flipped.
  for (std::size_t i = 0; i < mesh.uv.size(); ++i) EXPECT_EQ(mesh.uv[i].y, mesh.positions[i].y);
}

TEST_F(Models, AnFbxInCentimetresComesOutInMetres) {
  // A unit factor of 1 means centimetres, so 100 becomes 1 metre and the translation of 200
  // becomes 2, then -2 along z. A negative index closes a polygon and stands for its complement:
  // -3 is vertex 2.
  WriteAssets({{"sign.fbx", R"(; FBX 7.4.0 project file
FBXHeaderExtension: {
  FBXVersion: 7400
}
GlobalSettings: {
  Properties70: {
    P: "UnitScaleFactor", "double", "Number", "", 1
  }
}
Objects: {
  Geometry: 1, "Geometry::Sign", "Mesh" {
    Vertices: *9 {
      a: 0,0,0,100,0,0,0,100,0
    }
    PolygonVertexIndex: *3 {
      a: 0,1,-3
    }
  }
  Model: 2, "Model::Sign", "Mesh" {
    Version: 232
    Properties70: {
      P: "Lcl Translation", "Lcl Translation", "", "A", 0, 0, 200
    }
  }
}
Connections: {
  C: "OO", 2, 0
  C: "OO", 1, 2
}
)"}});
  const MeshData mesh = Import("sign.fbx");

  EXPECT_THAT(mesh.positions, UnorderedElementsAre(IsAt(0, 0, -2), IsAt(1, 0, -2), IsAt(0, 1, -2)));
  ExpectFacingTheViewer(mesh);
}

}  // namespace
}  // namespace kv

// Measures of a renderer's mesh in the world: its volume, its surface, and how creased it is.
#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "host/render/geo_utils.h"

namespace kv {
namespace {

// The mesh's vertices in the world, and its triangles' indices, of all its parts in order.
struct WorldMesh {
  // One list for all the submeshes; the indices of each of them count from its start, which is why
  // they are joined below without an offset.
  std::vector<Vector3> positions;
  std::vector<std::uint32_t> indices;
};

// None when the renderer's object has no mesh.
std::optional<WorldMesh> InWorld(const Renderer& renderer) {
  const auto* filter = renderer.GetSceneObject().GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh.Get() : nullptr;
  if (!mesh) return std::nullopt;
  WorldMesh world;
  // The whole matrix is applied, with w as 1 so that the translation counts too. The measures
  // therefore follow the object's scale: at twice the size the area is four times as large and the
  // volume eight times.
  const Matrix4& toWorld = renderer.GetTransform().LocalToWorld();
  for (const Vector3& position : mesh->Data().positions) {
    world.positions.emplace_back(toWorld * Vector4(position, 1));
  }
  for (const auto& part : mesh->Data().submeshes) {
    world.indices.insert(world.indices.end(), part.begin(), part.end());
  }
  return world;
}

// Calls visit(a, b, c) with the corners of each triangle.
template <class Visit>
void ForEachTriangle(const WorldMesh& mesh, Visit visit) {
  // Written as i + 2 < size, not i < size - 2, because the size is unsigned and would wrap for an
  // empty list. One or two indices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    visit(mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
          mesh.positions[mesh.indices[i + 2]]);
  }
}

bool Has(const GeoUtils::Triangle& triangle, int index) {
  return triangle.p1 == index || triangle.p2 == index || triangle.p3 == index;
}

}  // namespace

// Compares by membership alone, so (0, 1, 2) is the same as (2, 1, 0). This relies on the three
// indices of a triangle being distinct.
bool GeoUtils::Triangle::IsSame(const Triangle& other) const {
  return Has(other, p1) && Has(other, p2) && Has(other, p3);
}

void GeoUtils::SharedEdge::GetEdge(int& pid1, int& pid2) const {
  pid1 = -1;
  pid2 = -1;
  for (const int index : {t1.p1, t1.p2, t1.p3}) {
    if (!Has(t2, index)) continue;
    if (pid1 == -1) {
      pid1 = index;
    } else if (pid2 == -1) {
      pid2 = index;
    }
  }
}

float GeoUtils::CalculateVolume(const Renderer& renderer) {
  const std::optional<WorldMesh> mesh = InWorld(renderer);
  if (!mesh || mesh->indices.empty()) return 0;
  float sum = 0;
  ForEachTriangle(*mesh, [&](Vector3 a, Vector3 b, Vector3 c) {
    // The sign follows the side of the face that looks at the origin, so on a closed, evenly wound
    // mesh the parts outside it cancel. For the corners (1,0,0), (0,1,0) and (0,0,1) the term is
    // 1; the tetrahedron's other faces pass through the origin and add 0, which gives 1/6.
    sum += glm::dot(glm::cross(b - a, c - a), a);  // six times the tetrahedron from the origin
  });
  // The absolute value makes the result the same for either winding.
  return std::abs(sum / 6);
}

float GeoUtils::CalculateSurfArea(const Renderer& renderer) {
  const std::optional<WorldMesh> mesh = InWorld(renderer);
  if (!mesh || mesh->indices.empty()) return 0;
  float sum = 0;
  ForEachTriangle(*mesh, [&](Vector3 a, Vector3 b, Vector3 c) {
    // The cross product's length is twice the triangle's area, hence the half at the end.
    sum += glm::length(glm::cross(b - a, c - a));
  });
  return std::abs(sum * 0.5F);
}

std::vector<int> GeoUtils::HasSharedEdge(const Triangle& triangle, int index,
                                         std::span<const Triangle> list) {
  std::vector<int> neighbours;
  for (int i = 0; i < std::ssize(list); ++i) {
    if (i == index) continue;
    // Each Has counts as 0 or 1. For (0, 1, 2) and (2, 1, 3) the sum is 2, an edge; a single
    // common corner gives 1 and is passed over. Vertices are matched by index, so two at the same
    // place with different indices do not join their triangles.
    const int shared =
        Has(list[i], triangle.p1) + Has(list[i], triangle.p2) + Has(list[i], triangle.p3);
    if (shared > 1) neighbours.push_back(i);
  }
  return neighbours;
}

// Quadratic in the triangles, as it compares each with every other.
float GeoUtils::CalculateComplexity(const Renderer& renderer) {
  const std::optional<WorldMesh> mesh = InWorld(renderer);
  if (!mesh) return 0;
  std::vector<Triangle> triangles;
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const auto index = [&](std::size_t at) { return static_cast<int>(mesh->indices[at]); };
    triangles.emplace_back(index(i), index(i + 1), index(i + 2));
  }
  const auto at = [&](int vertex) { return mesh->positions[vertex]; };
  // Both faces take their corners in the mesh's order, so neighbours wound alike have normals that
  // agree when flat, and the angle is 0.
  const auto faceOf = [&](const Triangle& t) {
    return glm::cross(at(t.p1) - at(t.p2), at(t.p1) - at(t.p3));
  };
  std::vector<SharedEdge> counted;
  float sum = 0;
  for (int i = 0; i < std::ssize(triangles); ++i) {
    const Triangle& triangle = triangles[i];
    for (const int nb : HasSharedEdge(triangle, i, triangles)) {
      const Triangle& neighbour = triangles[nb];
      // Each pair turns up twice, once from either triangle, and must be added only once. The
      // search through the pairs already counted adds to the cost.
      const bool seen = std::ranges::any_of(counted, [&](const SharedEdge& e) {
        return (neighbour.IsSame(e.t1) || neighbour.IsSame(e.t2)) &&
               (triangle.IsSame(e.t1) || triangle.IsSame(e.t2));
      });
      if (seen) continue;
      const float theta = VectorAngle(faceOf(triangle), faceOf(neighbour));
      const SharedEdge& edge = counted.emplace_back(triangle, neighbour);
      int pid1 = -1;
      int pid2 = -1;
      edge.GetEdge(pid1, pid2);
      const float length = pid1 < 0 || pid2 < 0 ? 0 : glm::distance(at(pid1), at(pid2));
      // Two faces at a right angle along an edge 2 long add about 1.571 * 2 = 3.14.
      sum += theta * kDegToRad * length;
    }
  }
  return sum;
}

}  // namespace kv

/*
 * Answers path and position queries by asking the enabled surfaces' meshes. NearestFooting picks
 * the mesh and the place on it closest to a point; a path then looks for its goal on that same
 * mesh alone, while a sampled position needs only the place.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_mesh_surface.h"

namespace kv {
namespace {

struct Footing {
  const NavMeshData* mesh;
  NavMeshData::Place place;
};

std::optional<Footing> NearestFooting(Vector3 point, float maxDistance, int areaMask) {
  std::optional<Footing> nearest;
  for (const NavMeshSurface* surface : NavMeshSurface::Enabled()) {
    const NavMeshData* mesh = surface->Data();
    if (!mesh) continue;
    if (const auto place = mesh->Nearest(point, maxDistance, areaMask)) {
      nearest = {mesh, *place};
      // Narrowing the limit means that a later surface must lie at least as near to replace this
      // one.
      maxDistance = glm::distance(point, place->position);
    }
  }
  return nearest;
}

}  // namespace

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
  // Cleared first, so that a false answer leaves no old corners behind.
  path.corners.clear();
  path.status = NavMeshPathStatus::Invalid;
  const auto start = NearestFooting(from, kSnapDistance, areaMask);
  if (!start) return false;
  const auto goal = start->mesh->Nearest(to, kSnapDistance, areaMask);
  if (!goal) return false;
  start->mesh->FindPath(start->place, *goal, areaMask, path);
  return true;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask) {
  const auto footing = NearestFooting(point, maxDistance, areaMask);
  if (!footing) return std::nullopt;
  return footing->place.position;
}

}  // namespace kv

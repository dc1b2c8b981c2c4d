#include "engine/navigation/nav_mesh_surface.h"

#include <vector>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

std::vector<const NavMeshSurface*> enabledSurfaces;

int AreaOf(const SceneObject& object) {
  const auto* marker = object.GetComponentInParent<NavMeshArea>();
  if (!marker) return NavMeshArea::kWalkable;
  if (marker->area < 0 || marker->area >= NavMeshArea::kCount) {
    throw Error(ErrorKind::OutOfRange, "the area of '{}' is {}, but must be from 0 to {}",
                marker->Name(), marker->area, NavMeshArea::kCount - 1);
  }
  return marker->area;
}

void AppendTriangles(const MeshFilter& filter, std::vector<NavTriangle>& triangles) {
  const MeshData& mesh = filter.sharedMesh->Data();
  const Matrix4& toWorld = filter.GetTransform().LocalToWorld();
  const bool mirrored = glm::determinant(toWorld) < 0;
  const int area = AreaOf(filter.GetSceneObject());
  for (const auto& indices : mesh.submeshes) {
    const auto corner = [&](std::size_t at) {
      return Vector3(toWorld * Vector4(mesh.positions[indices[at]], 1));
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      triangles.push_back({corner(i), corner(i + 1), corner(i + 2), area});
      if (mirrored) std::swap(triangles.back().b, triangles.back().c);
    }
  }
}

}  // namespace

const Type NavMeshSurface::kType = Describe<NavMeshSurface>("Engine.NavMeshSurface")
                                       .Field<&NavMeshSurface::agentRadius>("agentRadius")
                                       .Field<&NavMeshSurface::agentHeight>("agentHeight")
                                       .Field<&NavMeshSurface::agentSlope>("agentSlope")
                                       .Field<&NavMeshSurface::agentClimb>("agentClimb")
                                       .Field<&NavMeshSurface::cellSize>("cellSize")
                                       .Field<&NavMeshSurface::layerMask>("layerMask")
                                       .Field<&NavMeshSurface::buildOnStart>("buildOnStart");

std::span<const NavMeshSurface* const> NavMeshSurface::Enabled() { return enabledSurfaces; }

void NavMeshSurface::Build() {
  buildCalled_ = true;
  std::vector<NavTriangle> triangles;
  for (const MeshFilter* filter : GetSceneObject().GetComponentsInChildren<MeshFilter>()) {
    const bool included = (layerMask >> filter->GetSceneObject().Layer() & 1) != 0;
    if (included && filter->sharedMesh) AppendTriangles(*filter, triangles);
  }
  data_ = BuildNavMesh(triangles, *this);
}

void NavMeshSurface::OnEnable() { enabledSurfaces.push_back(this); }

void NavMeshSurface::OnStart() {
  if (buildOnStart && !buildCalled_) Build();
}

void NavMeshSurface::OnDisable() { std::erase(enabledSurfaces, this); }

}  // namespace kv

// A mesh's triangles, sorted into a tree that all its colliders share. It works in the mesh's
// space.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/mesh.h"
#include "engine/physics/collision/geometry.h"

namespace kv {

using PieceTest = std::function<bool(const ConvexPiece&)>;

class TriangleTree {
 public:
  // Of the mesh as it is now; null when it has no triangles or is too large for the world.
  static std::shared_ptr<const TriangleTree> Of(const Mesh& mesh);

  virtual ~TriangleTree() = default;

  virtual AlignedBox Box() const = 0;
  // The nearest front of a triangle. The normal may have any length.
  virtual std::optional<SurfaceHit> Cast(const CastRay& ray) const = 0;
  // Whether one of the triangles in or near the region passes the test.
  virtual bool AnyTriangle(const AlignedBox& region, const PieceTest& test) const = 0;
};

}  // namespace kv

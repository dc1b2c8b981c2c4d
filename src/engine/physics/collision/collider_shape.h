// A collider's shape as it stands in the world.
#pragma once

#include <glm/mat3x3.hpp>
#include <memory>
#include <optional>

#include "engine/physics/collision/geometry.h"
#include "engine/physics/collision/triangle_tree.h"

namespace kv {

class Transform;

// One that has shrunk to a point, reaches beyond the world or is not made of numbers is empty.
class ColliderShape {
 public:
  ColliderShape() = default;
  static ColliderShape OfBox(const Transform& transform, Vector3 center, Vector3 size);
  static ColliderShape OfCapsule(const ConvexPiece& capsule);
  static ColliderShape OfMesh(const Transform& transform, const Mesh& mesh);

  bool IsEmpty() const { return kind_ == Kind::Empty; }
  const AlignedBox& Box() const { return box_; }

  std::optional<SurfaceHit> Cast(CastRay unitRay) const;
  // Whether one of its pieces that reach into the region passes the test.
  bool AnyPiece(const AlignedBox& region, const PieceTest& test) const;
  bool Touches(const ConvexPiece& piece) const;
  bool Touches(const ColliderShape& other) const;

 private:
  enum class Kind { Empty, Box, Capsule, Mesh };

  // The space of a mesh, or that in which a box runs from -1 to 1.
  struct Space {
    glm::dmat3 axes;
    glm::dmat3 inverseAxes;
    glm::dvec3 origin;

    static Space Of(const Transform& transform, glm::dvec3 center, glm::dvec3 scale);
    glm::dvec3 ToWorld(glm::dvec3 point) const { return origin + axes * point; }
    glm::dvec3 ToLocal(glm::dvec3 point) const { return inverseAxes * (point - origin); }
    ConvexPiece ToWorld(const AlignedBox& box) const;
    AlignedBox ToLocal(const AlignedBox& box) const;
  };

  ColliderShape(Kind kind, const ConvexPiece& hull, const Space& space,
                std::shared_ptr<const TriangleTree> triangles = {});

  Kind kind_ = Kind::Empty;
  ConvexPiece hull_;  // the shape itself, or the box around a mesh
  AlignedBox box_;
  Space space_;
  std::shared_ptr<const TriangleTree> triangles_;
};

// How much the transform stretches each of its own axes.
glm::dvec3 AxisLengths(const Transform& transform);

// A capsule of a size in the transform's units, along a unit axis in the world. It stays round
// under an uneven scale, and is never shorter than it is wide.
ConvexPiece ScaledCapsule(const Transform& transform, Vector3 center, float radius, float height,
                          glm::dvec3 axis);

}  // namespace kv

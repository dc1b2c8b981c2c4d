#include "engine/physics/collision/collider_shape.h"

#include <cmath>

#include "engine/physics/collision/ray_tests.h"
#include "engine/physics/collision/separation.h"
#include "engine/scene/transform.h"

namespace kv {
namespace {

constexpr double kSmallestShape = 1e-6;
// What an axis of no length is given, so that a flattened shape still has two sides.
constexpr double kShortestAxis = 1e-8;
// Axes that span less of the volume that they would at right angles count as lying in one plane.
constexpr double kFlatness = 1e-6;

glm::dvec3 Lengths(const glm::dmat3& axes) {
  return {length(axes[0]), length(axes[1]), length(axes[2])};
}

glm::dmat3 Scaled(const glm::dmat3& axes, glm::dvec3 scale) {
  return {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z};
}

glm::dmat3 AxesOf(const Transform& transform) { return glm::dmat4(transform.LocalToWorld()); }

glm::dvec3 PointOf(const Transform& transform, glm::dvec3 local) {
  return glm::dvec3(transform.Position()) + AxesOf(transform) * local;
}

}  // namespace

glm::dvec3 AxisLengths(const Transform& transform) { return Lengths(AxesOf(transform)); }

ConvexPiece ScaledCapsule(const Transform& transform, Vector3 center, float radius, float height,
                          glm::dvec3 axis) {
  const glm::dvec3 scale = AxisLengths(transform);
  const double worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
  const glm::dvec3 half = axis * std::max(std::abs(height) * scale.y / 2 - worldRadius, 0.0);
  const glm::dvec3 middle = PointOf(transform, center);
  return ConvexPiece::Capsule(middle - half, middle + half, worldRadius);
}

ColliderShape::Space ColliderShape::Space::Of(const Transform& transform, glm::dvec3 center,
                                              glm::dvec3 scale) {
  glm::dmat3 axes = Scaled(AxesOf(transform), scale);
  const glm::dvec3 lengths = Lengths(axes);
  if (std::abs(determinant(axes)) <= kFlatness * lengths.x * lengths.y * lengths.z) {
    const glm::dmat3 turned = mat3_cast(glm::dquat(transform.Rotation()));
    for (int axis = 0; axis < 3; ++axis) {
      const double stretch = std::max(lengths[axis], kShortestAxis);
      axes[axis] = turned[axis] * (dot(turned[axis], axes[axis]) < 0 ? -stretch : stretch);
    }
  }
  return {axes, inverse(axes), PointOf(transform, center)};
}

ConvexPiece ColliderShape::Space::ToWorld(const AlignedBox& box) const {
  ConvexPiece piece{{}, ConvexPiece::kMaxCorners, 0};
  for (std::size_t i = 0; i < piece.count; ++i) {
    piece.corners[i] = ToWorld(mix(box.low, box.high, glm::bvec3(i & 1, i & 2, i & 4)));
  }
  return piece;
}

AlignedBox ColliderShape::Space::ToLocal(const AlignedBox& box) const {
  const glm::dmat3 spread(abs(inverseAxes[0]), abs(inverseAxes[1]), abs(inverseAxes[2]));
  const glm::dvec3 center = ToLocal(box.Center());
  const glm::dvec3 extents = spread * box.Extents();
  return {center - extents, center + extents};
}

ColliderShape::ColliderShape(Kind kind, const ConvexPiece& hull, const Space& space,
                             std::shared_ptr<const TriangleTree> triangles)
    : hull_(hull), box_(hull.Box()), space_(space), triangles_(std::move(triangles)) {
  if (hull.IsInWorld() && length(box_.Extents()) > kSmallestShape) kind_ = kind;
}

ColliderShape ColliderShape::OfBox(const Transform& transform, Vector3 center, Vector3 size) {
  const Space space = Space::Of(transform, center, glm::dvec3(size) / 2.0);
  return {Kind::Box, space.ToWorld(AlignedBox{glm::dvec3(-1), glm::dvec3(1)}), space};
}

ColliderShape ColliderShape::OfCapsule(const ConvexPiece& capsule) {
  return {Kind::Capsule, capsule, Space{}};
}

ColliderShape ColliderShape::OfMesh(const Transform& transform, const Mesh& mesh) {
  const auto triangles = TriangleTree::Of(mesh);
  if (!triangles) return {};
  const Space space = Space::Of(transform, glm::dvec3(0), glm::dvec3(1));
  return {Kind::Mesh, space.ToWorld(triangles->Box()), space, triangles};
}

std::optional<SurfaceHit> ColliderShape::Cast(CastRay unitRay) const {
  if (IsEmpty()) return std::nullopt;
  unitRay.length = std::min(unitRay.length, box_.Grown(1).ReachFrom(unitRay.origin));
  if (kind_ == Kind::Capsule) return CastAtCapsule(unitRay, hull_);

  const CastRay local{space_.ToLocal(unitRay.origin), space_.inverseAxes * unitRay.direction,
                      unitRay.length};
  auto hit = kind_ == Kind::Box ? CastAtCube(local) : triangles_->Cast(local);
  if (hit) hit->normal = normalize(transpose(space_.inverseAxes) * hit->normal);
  return hit;
}

bool ColliderShape::AnyPiece(const AlignedBox& region, const PieceTest& test) const {
  if (IsEmpty() || !box_.Meets(region)) return false;
  if (kind_ != Kind::Mesh) return test(hull_);

  const auto testInWorld = [&](ConvexPiece triangle) {
    auto& at = triangle.corners;
    for (std::size_t i = 0; i < triangle.count; ++i) at[i] = space_.ToWorld(at[i]);
    if (determinant(space_.axes) < 0) std::swap(at[1], at[2]);  // a mirror keeps the front outside
    return triangle.Box().Meets(region) && test(triangle);
  };
  return triangles_->AnyTriangle(space_.ToLocal(region), std::cref(testInWorld));
}

bool ColliderShape::Touches(const ConvexPiece& piece) const {
  return AnyPiece(piece.Box(), [&](const ConvexPiece& own) { return Touch(own, piece); });
}

bool ColliderShape::Touches(const ColliderShape& other) const {
  return AnyPiece(other.box_, [&](const ConvexPiece& own) { return other.Touches(own); });
}

}  // namespace kv

// Tests of points against areas, lines, triangles and boxes, and a few placements.
#include <algorithm>
#include <map>

#include "engine/graphics/debug_lines.h"
#include "engine/graphics/terrain.h"
#include "engine/scene/transform.h"
#include "host/render/geo_utils.h"

namespace kv {
namespace {

constexpr float kParallelDeterminant = 0.00001F;
constexpr float kFullTurn = 360;
constexpr float kCollisionStep = 0.1F;

// Only x is compared, so the marker must be tested before a result is used as a place.
bool IsParallelMarker(Vector3 point) { return point.x == GeoUtils::kParallel.x; }

// Of the line through p1 and p2 with the line through p3 and p4, in the plane of the two axes.
Vector2 Intersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, bool& parallel) {
  // This is the cross product of the two directions, which is 0 when they are parallel and also
  // when either pair of points coincides. It grows with the distances between the points, so the
  // threshold is not a pure angle.
  const float den = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
  parallel = std::abs(den) < kParallelDeterminant;
  if (parallel) return {};
  const float a = p1.x * p2.y - p1.y * p2.x;
  const float b = p3.x * p4.y - p3.y * p4.x;
  // For example, the line through (0, 0) and (2, 2) meets the one through (0, 2) and (2, 0) with
  // den -8, a 0 and b -4, which gives -8 / -8 = 1 on both axes.
  return {(a * (p3.x - p4.x) - (p1.x - p2.x) * b) / den,
          (a * (p3.y - p4.y) - (p1.y - p2.y) * b) / den};
}

bool Between(Vector3 point, Vector3 start, Vector3 end) {
  // For a point on the line, the vectors from the two ends are opposed only between them, so the
  // product is negative there. At an end it is 0, so the ends do not count.
  return glm::dot(point - start, point - end) < 0;
}

bool RayCrosses(const Ray& ray, Vector3 crossing, Vector3 start, Vector3 end) {
  if (IsParallelMarker(crossing)) return false;
  // Written as a negated test so that a NaN fails as well. A crossing behind the origin or exactly
  // on it is refused.
  if (!(glm::dot(crossing - ray.origin, ray.direction) > 0)) return false;
  return Between(crossing, start, end);
}

}  // namespace

bool GeoUtils::IsInsideGrid(Vector3 point, Vector3 min, Vector3 max) {
  // Each product is negative only strictly between the two limits, whichever is the larger: for x
  // = 3 and limits 1 and 5 it is 2 * -2 = -4. Points on the border are outside, and y plays no
  // part.
  return (point.x - min.x) * (point.x - max.x) < 0 && (point.z - min.z) * (point.z - max.z) < 0;
}

bool GeoUtils::IsInsideGrid2D(Vector2 point, Vector2 min, Vector2 max) {
  return (point.x - min.x) * (point.x - max.x) < 0 && (point.y - min.y) * (point.y - max.y) < 0;
}

// Extends both pairs of points to endless lines and drops their heights. The second component of
// the flat vectors carries z, and the result lies at y = 0.
Vector3 GeoUtils::IntersectXZ(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) {
  bool parallel = false;
  const auto flat = [](Vector3 p) { return Vector2(p.x, p.z); };
  const Vector2 at = Intersect(flat(p1), flat(p2), flat(p3), flat(p4), parallel);
  return parallel ? kParallel : Vector3(at.x, 0, at.y);
}

Vector3 GeoUtils::IntersectYZ(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) {
  bool parallel = false;
  const auto upright = [](Vector3 p) { return Vector2(p.y, p.z); };
  const Vector2 at = Intersect(upright(p1), upright(p2), upright(p3), upright(p4), parallel);
  return parallel ? kParallel : Vector3(0, at.x, at.y);
}

bool GeoUtils::IntersectSegments(const Edge& a, const Edge& b, Vector3& point) {
  // The crossing is written even when the answer is false: it may then be the parallel marker or a
  // place outside one of the segments.
  point = IntersectXZ(a.start, a.end, b.start, b.end);
  return !IsParallelMarker(point) && Between(point, a.start, a.end) &&
         Between(point, b.start, b.end);
}

bool GeoUtils::IntersectRaySegment(const Ray& ray, const Edge& e) {
  // The second point only fixes the line, which runs both ways; RayCrosses then drops what lies
  // behind the origin.
  const Vector3 crossing = IntersectXZ(ray.origin, ray.origin + ray.direction, e.start, e.end);
  return RayCrosses(ray, crossing, e.start, e.end);
}

bool GeoUtils::IntersectRaySegmentYZ(const Ray& ray, Vector3 start, Vector3 end) {
  const Vector3 crossing = IntersectYZ(ray.origin, ray.origin + ray.direction, start, end);
  return RayCrosses(ray, crossing, start, end);
}

// Counts the edges that a ray from the point crosses: an odd number means that the point is
// inside. The direction of the ray does not matter in principle, and neither does the winding of
// the vertices.
bool GeoUtils::IsInsidePolygon(Vector3 point, std::span<const Vector3> vertices) {
  const Ray ray{point, kRight};
  std::size_t crossings = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // The remainder joins the last vertex to the first. An empty list never gets here, so there is
    // no division by zero, and the answer is false.
    const Edge edge(vertices[i], vertices[(i + 1) % vertices.size()]);
    crossings += IntersectRaySegment(ray, edge) ? 1 : 0;
  }
  return crossings % 2 == 1;
}

float GeoUtils::TriangleArea2D(Vector2 p1, Vector2 p2, Vector2 p3) {
  const Vector2 a = p1 - p2;
  const Vector2 b = p1 - p3;
  // Without the half, this is twice the area: (0, 0), (4, 0), (0, 3) gives 12. IsInsideTriangle2D
  // compares only such doubled values with each other, but its tolerance is on the same scale.
  return std::abs(a.x * b.y - a.y * b.x);
}

float GeoUtils::TriangleArea3D(Vector3 p1, Vector3 p2, Vector3 p3) {
  return glm::length(glm::cross(p2 - p1, p3 - p1)) * 0.5F;
}

// The three triangles that the point forms with the sides add up to the whole when it is inside,
// and to more when it is outside. In (0, 0), (4, 0), (0, 3), the point (1, 1) gives 4 + 5 + 3 =
// 12, equal to the whole, while (4, 3) gives 36. The tolerance absorbs rounding and lets the edges
// count as inside.
bool GeoUtils::IsInsideTriangle2D(Vector2 point, Vector2 p1, Vector2 p2, Vector2 p3) {
  const float parts =
      TriangleArea2D(point, p1, p2) + TriangleArea2D(point, p2, p3) + TriangleArea2D(point, p1, p3);
  return parts - TriangleArea2D(p1, p2, p3) < AREA_ERROR;
}

// A point off the plane of the triangle also makes the sum larger, so this tests nearness to the
// plane as well.
bool GeoUtils::IsInsideTriangle3D(Vector3 point, Vector3 p1, Vector3 p2, Vector3 p3) {
  const float parts =
      TriangleArea3D(point, p1, p2) + TriangleArea3D(point, p2, p3) + TriangleArea3D(point, p1, p3);
  return parts - TriangleArea3D(p1, p2, p3) < AREA_ERROR;
}

GeoUtils::RadialCoord GeoUtils::GetRadialCoord(Vector3 point, Vector3 center) {
  const Vector3 d = point - center;
  // VectorAngle cannot tell the sides apart, so the sign of z does: an offset of (0, 0, -1) gives
  // -90, which becomes 270 below.
  float angle = VectorAngle(kRight, d) * Sign(d.z);
  if (angle < 0) angle += kFullTurn;
  return {angle, glm::length(d)};
}

// A key that is taken is raised once; a point whose raised key is taken too goes after the points
// of that key, so that none is lost.
void GeoUtils::RadialSort(std::vector<Vector3>& points) {
  // The angles are taken about the middle of the bounding box, not about the average of the
  // points.
  const Vector3 center = GetPolyBounds(points).center;
  std::multimap<float, Vector3> byAngle;
  for (const Vector3& point : points) {
    float key = GetRadialCoord(point, center).angle;
    if (byAngle.contains(key)) key += kCollisionStep;
    byAngle.emplace(key, point);
  }
  // The map holds one copy for each point, so the result fills the vector exactly.
  std::ranges::transform(byAngle, points.begin(), [](const auto& entry) { return entry.second; });
}

Bounds GeoUtils::GetPolyBounds(std::span<const Vector3> points) {
  if (points.empty()) return {};
  // Starting from a real point keeps the origin out of the box unless the points reach it.
  Vector3 min = points.front();
  Vector3 max = points.front();
  for (const Vector3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {(min + max) * 0.5F, (max - min) * 0.5F};
}

Vector3 GeoUtils::GetBoundsIntersectPoint(const Bounds& b1, const Bounds& b2) {
  // Boxes that only touch count as overlapping.
  const bool overlap = glm::all(glm::lessThanEqual(b1.Min(), b2.Max())) &&
                       glm::all(glm::greaterThanEqual(b1.Max(), b2.Min()));
  if (!overlap) return b1.center;
  const Vector3 sizeA = b2.Max() - b1.Min();
  const Vector3 sizeB = b1.Max() - b2.Min();
  // The shorter of the two diagonals spans the overlap when the boxes are offset alike on all
  // axes. Along x, boxes 0 to 4 and 3 to 9 give 9 and 1, so the middle of 3 and 4 is taken: 3.5.
  if (glm::dot(sizeA, sizeA) < glm::dot(sizeB, sizeB)) return (b1.Min() + b2.Max()) * 0.5F;
  return (b2.Min() + b1.Max()) * 0.5F;
}

Vector3 GeoUtils::ProjectPointToPlane(Vector3 p, const Plane& plane) {
  const Vector3 unit = Normalized(plane.normal);
  // This is the length of the normal, so the normal need not be a unit vector. With normal (0, 2,
  // 0), distance -4 and a point at y = 5, r is -6, s is 2 and t is -3, which puts the point at y =
  // 2.
  const float s = glm::dot(unit, plane.normal);
  const float r = -glm::dot(p, plane.normal) - plane.distance;
  const float t = s == 0 ? 0 : r / s;
  return p + unit * t;
}

Vector3 GeoUtils::GetTerrainPosition(Vector3 position, Vector3 reference) {
  const Terrain* terrain = Terrain::Active();
  if (!terrain) return position;
  // The position is relative to the reference, so it is sampled in world space and the reference
  // is taken off again at the end.
  const Vector3 world = position + reference;
  const float height = terrain->GetTransform().Position().y + terrain->SampleHeight(world);
  return Vector3(world.x, height, world.z) - reference;
}

void GizmoUtils::DrawBounds(const Bounds& box) {
  const Vector3 min = box.Min();
  const Vector3 max = box.Max();
  const auto corner = [&](int x, int y, int z) {
    return Vector3(x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z);
  };
  // Along each axis, the four edges that run that way.
  for (int a = 0; a < 2; ++a) {
    for (int b = 0; b < 2; ++b) {
      DebugLines::Draw(corner(0, a, b), corner(1, a, b));
      DebugLines::Draw(corner(a, 0, b), corner(a, 1, b));
      DebugLines::Draw(corner(a, b, 0), corner(a, b, 1));
    }
  }
}

void GizmoUtils::DrawRectangle(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) {
  DebugLines::Draw(p1, p2);
  DebugLines::Draw(p2, p3);
  DebugLines::Draw(p3, p4);
  // Closes the outline, so the corners must be given in order around it.
  DebugLines::Draw(p4, p1);
}

}  // namespace kv

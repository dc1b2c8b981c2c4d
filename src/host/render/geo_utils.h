// Geometry on points of the world, whose y is up; horizontal means the XZ plane. All of it is
// single precision, and angles are in degrees, 360 to a full turn. Beside what the lighting uses,
// it holds level-building tools that the running game does not call: meshes from shapes drawn in
// the horizontal plane, measures of meshes, and tests of points, lines and boxes.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/assets/mesh.h"
#include "engine/base/bounds.h"
#include "engine/base/plane.h"
#include "engine/base/ray.h"

namespace kv {

class Renderer;

class GeoUtils {
 public:
  // Angles (geo_utils_angles.cpp). The horizontal angle runs from +z, 0, towards +x, 90, and lies
  // between -180 and 180; the vertical one is the elevation above the horizontal plane. A vertical
  // direction has the horizontal angle 90.
  static void ConvertDirectionToAngles(Vector3 direction, float& hAngle, float& vAngle);
  // Of unit length. A vertical angle of exactly 90 or -90 gives straight up or down.
  static Vector3 ConvertAnglesToDirection(float hAngle, float vAngle);

  // The primitives that decide the degenerate cases (geo_utils_vectors.cpp).
  // In degrees, 0 to 180, between the directions of a and b; a zero vector has none, and gives 90.
  static float VectorAngle(Vector3 a, Vector3 b);
  static float Sign(float x) { return x >= 0 ? 1.0F : -1.0F; }  // zero counts as positive

  // The tolerance of the two inside-triangle tests.
  static inline const float AREA_ERROR = 0.001F;

  struct RadialCoord {
    RadialCoord(float angle, float distance) : angle(angle), distance(distance) {}
    float angle;  // from +x (0) through +z (90), up to but not including 360
    float distance;
  };

  // A segment. Nothing here reads or writes the ids.
  class Edge {
   public:
    Edge(Vector3 start, Vector3 end) : start(start), end(end) {}
    Vector3 vector() const { return end - start; }

    Vector3 start;
    int startID = 0;
    Vector3 end;
    int endID = 0;
  };

  // Three vertex indices, in the mesh's order.
  struct Triangle {
    Triangle(int p1, int p2, int p3) : p1(p1), p2(p2), p3(p3) {}
    // Whatever the order and the winding.
    bool IsSame(const Triangle& other) const;

    int p1, p2, p3;
  };

  struct SharedEdge {
    SharedEdge(Triangle t1, Triangle t2) : t1(t1), t2(t2) {}
    // The first two of t1's indices, in its order, that t2 also has; -1 for each not found.
    void GetEdge(int& pid1, int& pid2) const;

    Triangle t1, t2;
  };

  // Where two lines do not meet, as their intersections answer; test only its x.
  static inline const Vector3 kParallel{std::numeric_limits<float>::infinity(), 0, 0};

  // Points against areas, lines, triangles and boxes, and placements (geo_utils_points.cpp).
  // In the horizontal plane; min and max may come in either order, and a border is outside.
  static bool IsInsideGrid(Vector3 point, Vector3 min, Vector3 max);
  static bool IsInsideGrid2D(Vector2 point, Vector2 min, Vector2 max);
  // Of the infinite lines through p1 and p2 and through p3 and p4, projected onto XZ (at height 0)
  // or onto YZ (at x 0); kParallel where they are parallel, or nearly so.
  static Vector3 IntersectXZ(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4);
  static Vector3 IntersectYZ(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4);
  // True where the crossing lies strictly between the ends of both. point is always set.
  static bool IntersectSegments(const Edge& a, const Edge& b, Vector3& point);
  // True where the crossing lies strictly ahead of the ray and strictly within the segment.
  static bool IntersectRaySegment(const Ray& ray, const Edge& e);
  static bool IntersectRaySegmentYZ(const Ray& ray, Vector3 start, Vector3 end);
  // By the crossings of a ray along +x with the edges, the last closing the polygon.
  static bool IsInsidePolygon(Vector3 point, std::span<const Vector3> vertices);
  static float TriangleArea2D(Vector2 p1, Vector2 p2, Vector2 p3);  // twice the area
  static float TriangleArea3D(Vector3 p1, Vector3 p2, Vector3 p3);
  // Within AREA_ERROR; a point on an edge is inside.
  static bool IsInsideTriangle2D(Vector2 point, Vector2 p1, Vector2 p2, Vector2 p3);
  static bool IsInsideTriangle3D(Vector3 point, Vector3 p1, Vector3 p2, Vector3 p3);
  // Measured in three dimensions, so a difference of height enters the angle.
  static RadialCoord GetRadialCoord(Vector3 point, Vector3 center);
  // By rising angle about the centre of their bounds. A point at the angle of one before it comes
  // just after that one.
  static void RadialSort(std::vector<Vector3>& points);
  static Bounds GetPolyBounds(std::span<const Vector3> points);  // all zero for none
  // The centre of the smaller of the two boxes that their corners span; b1's centre where they do
  // not overlap.
  static Vector3 GetBoundsIntersectPoint(const Bounds& b1, const Bounds& b2);
  // The foot of the perpendicular from p, on either side; p for a normal of no length.
  static Vector3 ProjectPointToPlane(Vector3 p, const Plane& plane);
  // The point relative to reference, dropped onto the active terrain; unchanged without one.
  static Vector3 GetTerrainPosition(Vector3 position, Vector3 reference);

  // Meshes from shapes in the horizontal plane (geo_utils_meshing.cpp). Each throws an
  // Argument error for a shape that it cannot build from, or for a grid so fine that it
  // would not end.
  // Covers the polygon with cells of gridSize, clipped to it, at height 0.
  static void GenerateMeshFromPoly(std::span<const Vector3> polygon, float gridSize, Mesh& mesh);
  // A ribbon along the path, width[i] wide at point i, smoothed by cubic curves.
  static void GenerateMeshFromCurve(std::span<const Vector3> path, std::span<const float> width,
                                    float gridSize, Mesh& mesh);
  // Four control points for each segment, the last of one being the first of the next: 3n - 2 in
  // all, or none for fewer than two points.
  static std::vector<Vector3> GetBezierSegments(std::span<const Vector3> points);
  // `steps` samples of the cubic through the first four points, from the first to the fourth.
  static std::vector<Vector3> GetBezierPoints(std::span<const Vector3> points, int steps);
  // Each entry of segments becomes the sum of the four points weighted by its entry of factor.
  static void GetBezierPointsOnSegment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                       std::vector<Vector3>& segments,
                                       std::vector<Vector4>& factor);
  // At each point the horizontal unit vector a quarter turn from its way, from +x towards +z.
  static std::vector<Vector3> GetWidthDirections(std::span<const Vector3> points);

  // Measures of the mesh of the renderer's object, in the world (geo_utils_measures.cpp); 0
  // without a mesh.
  static float CalculateVolume(const Renderer& renderer);  // of a closed mesh
  static float CalculateSurfArea(const Renderer& renderer);
  // For each pair of triangles that share an edge: the angle between their faces in radians, times
  // the edge's length. Flat is 0.
  static float CalculateComplexity(const Renderer& renderer);
  // The places in the list, other than index, of the triangles that share two or three of the
  // triangle's indices.
  static std::vector<int> HasSharedEdge(const Triangle& triangle, int index,
                                        std::span<const Triangle> list);
};

// Debug lines for finding one's way about a level, drawn for the frame in white.
class GizmoUtils {
 public:
  static void DrawBounds(const Bounds& box);
  static void DrawRectangle(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4);
};

}  // namespace kv

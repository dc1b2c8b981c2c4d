// Meshes from shapes drawn in the horizontal plane: a polygon covered by grid cells, and a ribbon
// along a path, smoothed by cubic Bezier curves.
#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "host/render/geo_utils.h"

namespace kv {
namespace {

// One third of a segment, as the handles have it: one way for the first, the last and the incoming
// handles, and another for the outgoing ones at inner points.
constexpr float kThird = 0.333333F;
constexpr float kOutgoingThird = 0.3333333F;
// Widens the polygon's bounds on every side, so that its outermost vertices lie strictly inside
// the grid; IsInsideGrid counts a border as outside.
constexpr float kMargin = 0.1F;
// Turns world units into texture coordinates for the polygon mesh: 10 units along x or z raise u
// or v by 1.
constexpr float kTextureScale = 0.1F;
// Beyond this many cells or steps a grid would take too long to build.
constexpr double kMostPieces = 4e6;

// Along +x, the way in which the polygon mesh's u rises.
const Vector4 kTangent{1, 0, 0, 1};

// Drops the height and turns the rest by a quarter: +x becomes +z, and +z becomes -x.
Vector3 Perpendicular(Vector3 d) { return Normalized(Vector3(-d.z, 0, d.x)); }

void Require(bool condition, std::string_view what) {
  if (!condition) throw Error(ErrorKind::Argument, "{}", what);
}

// Rounded up, after checking that it is a number that the builders can count to.
int PiecesOf(float length, float gridSize) {
  // Callers check that gridSize is above 0 first. A length of 2.5 with cells of 1 gives 3 pieces,
  // and a length of 0 gives none. The check must come before the cast, since casting a double that
  // int can't hold is undefined.
  const double pieces = std::ceil(static_cast<double>(length) / gridSize);
  Require(std::isfinite(pieces) && pieces <= kMostPieces,
          "the grid is too fine for the shape, or the shape is not finite");
  return static_cast<int>(std::max(pieces, 0.0));
}

// The cell's own corners inside the polygon, the crossings of its sides with the polygon's edges,
// and the polygon's vertices inside it, in radial order.
std::vector<Vector3> CellPolygon(const std::vector<GeoUtils::Edge>& edges,
                                 std::span<const Vector3> polygon, Vector3 c0, float g) {
  // In the order of rising angle, so that neighbours in the list are the ends of a side, and the
  // first and third are the opposite corners that IsInsideGrid needs below.
  const Vector3 corners[] = {c0, c0 + Vector3(g, 0, 0), c0 + Vector3(g, 0, g),
                             c0 + Vector3(0, 0, g)};
  std::vector<Vector3> points;
  for (const Vector3& corner : corners) {
    if (GeoUtils::IsInsidePolygon(corner, polygon)) points.push_back(corner);
  }
  for (int k = 0; k < 4; ++k) {
    const GeoUtils::Edge side(corners[k], corners[(k + 1) % 4]);
    for (const GeoUtils::Edge& edge : edges) {
      Vector3 crossing;
      if (GeoUtils::IntersectSegments(side, edge, crossing)) points.push_back(crossing);
    }
  }
  // The outline is built from corners and crossings alone, and each vertex is tested against this
  // copy, so the result does not depend on the order of the vertices. A vertex that sticks out of
  // the outline is added; one that it already encloses is left out. A polygon wholly within one
  // cell has no corners or crossings here, so its own vertices make up the cell.
  std::vector<Vector3> ordered = points;
  GeoUtils::RadialSort(ordered);
  for (const Vector3& vertex : polygon) {
    if (GeoUtils::IsInsideGrid(vertex, corners[0], corners[2]) &&
        !GeoUtils::IsInsidePolygon(vertex, ordered)) {
      points.push_back(vertex);
    }
  }
  // Sorted again, because the added vertices can move the centre that the angles are measured
  // from. The caller's fan needs this order.
  GeoUtils::RadialSort(points);
  return points;
}

}  // namespace

std::vector<Vector3> GeoUtils::GetWidthDirections(std::span<const Vector3> points) {
  const std::size_t n = points.size();
  // A single point has no way to take a direction from, and points[1] would be read past the end.
  // No points give an empty list.
  Require(n != 1, "the directions across a path need two points of it at least");
  std::vector<Vector3> directions;
  directions.reserve(n);
  for (std::size_t j = 0; j < n; ++j) {
    if (j == 0) {
      directions.push_back(Perpendicular(points[1] - points[0]));
    } else if (j == n - 1) {
      directions.push_back(Perpendicular(points[n - 1] - points[n - 2]));
    } else {
      const Vector3 in = Perpendicular(points[j] - points[j - 1]);
      const Vector3 out = Perpendicular(points[j + 1] - points[j]);
      // The mean of the two unit vectors points along the middle of the bend. A path that goes
      // along +x and then +z has (0,0,1) and (-1,0,0), which give about (-0.71, 0, 0.71).
      directions.push_back(Normalized((in + out) / 2.0F));
    }
  }
  return directions;
}

std::vector<Vector3> GeoUtils::GetBezierSegments(std::span<const Vector3> points) {
  const std::size_t n = points.size();
  // Also keeps 3 * n - 2 from wrapping for no points. The controls of segment i start at 3 * i,
  // and GenerateMeshFromCurve relies on this: three points give 7 controls, 0 to 3 for the first
  // segment and 3 to 6 for the second.
  if (n < 2) return {};
  std::vector<Vector3> controls;
  controls.reserve(3 * n - 2);
  const auto handle = [](Vector3 from, Vector3 to, float third) {
    return from + Normalized(to - from) * glm::length(to - from) * third;
  };
  controls.push_back(points[0]);
  controls.push_back(handle(points[0], points[1], kThird));
  for (std::size_t j = 1; j + 1 < n; ++j) {
    const Vector3& prev = points[j - 1];
    const Vector3& cur = points[j];
    const Vector3& next = points[j + 1];
    const Vector3 bisector = Normalized(Normalized(prev - cur) + Normalized(next - cur));
    const Vector3 planeNormal = Normalized(glm::cross(cur - prev, next - cur));
    // Onward along the path; zero where the three points lie on one line.
    const Vector3 tangent = Normalized(glm::cross(bisector, planeNormal));
    // Both handles lie on one line through cur, so the curve passes it without a kink. From
    // (-1,0,0) through the origin to (0,0,1) the tangent is about (0.71, 0, 0.71), and the handles
    // lie about 0.24 before and after on x and z. With a zero tangent both fall on cur itself, and
    // the samples crowd together near it.
    controls.push_back(cur - tangent * glm::length(prev - cur) * kThird);
    controls.push_back(cur);
    controls.push_back(cur + tangent * glm::length(next - cur) * kOutgoingThird);
  }
  controls.push_back(handle(points[n - 1], points[n - 2], kThird));
  controls.push_back(points[n - 1]);
  return controls;
}

// A single step samples the first point alone.
std::vector<Vector3> GeoUtils::GetBezierPoints(std::span<const Vector3> points, int steps) {
  if (steps <= 0) return {};
  Require(points.size() >= 4, "a cubic curve needs four points");
  std::vector<Vector3> samples;
  samples.reserve(steps);
  for (int i = 0; i < steps; ++i) {
    // Dividing by steps - 1 puts the last sample on the fourth point; a single step would divide 0
    // by 0. Three steps give t as 0, 0.5 and 1, and at 0.5 the weights are 0.125, 0.375, 0.375 and
    // 0.125.
    const float t = steps == 1 ? 0 : static_cast<float>(i) / static_cast<float>(steps - 1);
    const float u = 1 - t;
    samples.push_back(std::pow(u, 3.0F) * points[0] + 3 * u * u * t * points[1] +
                      3 * u * t * t * points[2] + t * t * t * points[3]);
  }
  return samples;
}

void GeoUtils::GetBezierPointsOnSegment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                        std::vector<Vector3>& segments,
                                        std::vector<Vector4>& factor) {
  Require(factor.size() >= segments.size(), "each sample needs its weights");
  // Only the size of segments matters on entry, as its contents are overwritten. The weights come
  // ready from the caller, so one list of them can serve many segments.
  for (std::size_t j = 0; j < segments.size(); ++j) {
    const Vector4 f = factor[j];
    segments[j] = f.x * p0 + f.y * p1 + f.z * p2 + f.w * p3;
  }
}

void GeoUtils::GenerateMeshFromPoly(std::span<const Vector3> polygon, float gridSize, Mesh& mesh) {
  Require(!polygon.empty(), "a polygon needs one vertex at least");
  Require(gridSize > 0, "the grid's cells need a size above 0");
  const float g = gridSize;
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // The remainder joins the last vertex back to the first.
    edges.emplace_back(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  const Bounds area = GetPolyBounds(polygon);
  const float xMin = area.Min().x - kMargin;
  const float zMin = area.Min().z - kMargin;
  // A polygon from 0 to 1 on x with cells of 0.5 starts at -0.1 and spans 1.2, so it gets 3
  // columns, the last ending at 1.4.
  const int cols = PiecesOf(area.Max().x + kMargin - xMin, g);
  const int rows = PiecesOf(area.Max().z + kMargin - zMin, g);
  // Multiplied as doubles, because each count may pass its own check while the product overflows
  // an int.
  Require(static_cast<double>(cols) * rows <= kMostPieces, "the grid is too fine for the shape");

  MeshData data;
  std::vector<std::uint32_t> indices;
  for (int i = 0; i < cols; ++i) {
    for (int j = 0; j < rows; ++j) {
      const Vector3 c0(xMin + static_cast<float>(i) * g, 0, zMin + static_cast<float>(j) * g);
      const std::vector<Vector3> cell = CellPolygon(edges, polygon, c0, g);
      // A fan from the first point, against the rising angle.
      const auto base = static_cast<std::uint32_t>(data.positions.size());
      // Four points from base 10 give (10, 12, 11) and (10, 13, 12), whose faces point up like the
      // normals set below. Fewer than three points give no triangle. Cells share no vertices, so
      // base must be read before the cell's points are appended.
      for (std::uint32_t k = 1; k + 1 < cell.size(); ++k) {
        indices.insert(indices.end(), {base, base + k + 1, base + k});
      }
      data.positions.insert(data.positions.end(), cell.begin(), cell.end());
    }
  }
  data.normals.assign(data.positions.size(), kUp);
  data.tangents.assign(data.positions.size(), kTangent);
  for (const Vector3& position : data.positions) {
    data.uv.emplace_back(position.x * kTextureScale, position.z * kTextureScale);
  }
  data.submeshes = {std::move(indices)};
  // The mesh is touched only here, after all the checks, so a shape that is refused leaves it as
  // it was.
  mesh.SetData(std::move(data));
}

void GeoUtils::GenerateMeshFromCurve(std::span<const Vector3> path, std::span<const float> width,
                                     float gridSize, Mesh& mesh) {
  const std::size_t n = path.size();
  Require(n >= 2, "a ribbon needs two points of its path at least");
  Require(width.size() >= n, "a ribbon needs a width at each point of its path");
  Require(gridSize > 0, "the grid's cells need a size above 0");
  const float g = gridSize;

  float sum = 0;
  for (const float w : width) sum += w;
  // The number of lines along the ribbon, one more than the strips between them: a mean width of
  // 2.5 with cells of 1 gives 4. There must be two at least, because the spacing divides by lanes
  // - 1 and the tangents read samples[1].
  const int lanes = std::max(PiecesOf(sum / static_cast<float>(width.size()), g) + 1, 2);
  const std::vector<Vector3> across = GetWidthDirections(path);
  std::vector<std::vector<Vector3>> controls(lanes);
  for (int k = 0; k < lanes; ++k) {
    std::vector<Vector3> lane;
    for (std::size_t l = 0; l < n; ++l) {
      const float w = width[l];
      // Spreads the lines evenly from one border to the other, whatever the width at this point.
      // With 4 lines and a width of 4 they lie at -2, -0.67, 0.67 and 2 from the path.
      lane.push_back(path[l] - across[l] * (w * 0.5F) +
                     across[l] * (static_cast<float>(k) * w / static_cast<float>(lanes - 1)));
    }
    controls[k] = GetBezierSegments(lane);
  }

  MeshData data;
  std::vector<std::uint32_t> indices;
  std::uint32_t b = 0;
  float vPrev = 0;
  std::vector<std::vector<Vector3>> samples(lanes);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float len = glm::length(path[i + 1] - path[i]);
    // Counted on the straight distance between the path's points, and the same for each line, so
    // that the samples pair up across the ribbon. Two equal points in a row give 0 steps, and the
    // loop that divides by steps is not entered.
    const int steps = PiecesOf(len, g);
    Require(static_cast<double>(data.positions.size()) + 2.0 * lanes * steps <= kMostPieces,
            "the grid is too fine for the ribbon");
    for (int k = 0; k < lanes; ++k) {
      // One sample more than steps, as each step needs both its ends. The last sample of a segment
      // is the first of the next, which leaves no gap.
      samples[k] = GetBezierPoints(std::span(controls[k]).subspan(3 * i, 4), steps + 1);
    }
    for (int s = 0; s < steps; ++s) {
      // The tangents point across the ribbon, from the first line to the second, the way in which
      // u rises.
      const Vector4 dirA(Normalized(samples[1][s] - samples[0][s]), 1);
      const Vector4 dirB(Normalized(samples[1][s + 1] - samples[0][s + 1]), 1);
      // v adds up the straight lengths of the path in world units, so segments of 2 and 3 end at
      // 5.
      const float vNext = len / static_cast<float>(steps) + vPrev;
      const auto append = [&](Vector3 position, Vector2 uv, Vector4 tangent) {
        data.positions.push_back(position);
        data.uv.push_back(uv);
        data.tangents.push_back(tangent);
      };
      append(samples[0][s], {0, vPrev}, dirA);
      append(samples[0][s + 1], {0, vNext}, dirB);
      for (int k = 1; k < lanes; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(lanes);
        append(samples[k][s], {u, vPrev}, dirA);
        append(samples[k][s + 1], {u, vNext}, dirB);
        // Each line adds two vertices to a step, its near end and then its far end, so c is the
        // near end of the line before. For b = 0 and k = 1 the triangles are (0, 3, 1) and (0, 2,
        // 3), both facing up.
        const std::uint32_t c = b + 2 * (k - 1);
        indices.insert(indices.end(), {c, c + 3, c + 1, c, c + 2, c + 3});
      }
      // Steps share no vertices, so b moves on by all that this one appended: 8 for 4 lines.
      b += 2 * lanes;
      vPrev = vNext;
    }
  }
  data.normals.assign(data.positions.size(), kUp);
  data.submeshes = {std::move(indices)};
  mesh.SetData(std::move(data));
}

}  // namespace kv

/*
 * Turns triangles into a navigation mesh in stages that each feed the next. The settings are
 * checked, the triangles are measured into a grid, and Recast rasterises them into spans, of which
 * FindFloors keeps those where the agent fits. TracePolygons outlines these floors as polygons, a
 * detail mesh adds finer heights, and Assemble hands both to NavMeshData. A Context goes through
 * the Recast steps and turns a failure into an exception.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/navigation/nav_mesh_data.h"

namespace kv {
namespace {

constexpr float kMinCellSize = 0.01F;
constexpr float kMaxCellSize = 100;
constexpr float kLevelsPerCell = 2;    // heights are kept finer than the ground plan
constexpr int kMaxCellsAcross = 2048;  // holds a build to a few hundred megabytes

// What Recast's fields can hold.
constexpr int kMaxAgentCells = 127;
constexpr int kMinAgentLevels = 3;
constexpr int kMaxSpans = 1 << 24;

// In cells.
constexpr int kMaxEdgeLength = 48;
constexpr float kMaxEdgeError = 1.3F;
// These two count cells of area. At a cellSize of 0.25, an island under 8 cells, or 0.5 square
// units, is dropped, and a region under 400 cells, or 25 square units, is merged with a neighbour
// where possible.
constexpr int kSmallestIsland = 8;
constexpr int kSmallestRegion = 400;
constexpr float kHeightSampleSpacing = 6;
constexpr int kMaxPolygonCorners = 6;

// Recast's areas are ours plus one, since 0 means none to it. Of two surfaces at nearly one height
// it keeps the higher area, so forbidden ground has the highest until the heights are settled.
constexpr unsigned char kForbidden = RC_WALKABLE_AREA;

// Turns a failed step into an error with Recast's own words.
class Context : public rcContext {
 public:
  void Require(bool succeeded) const {
    if (succeeded) return;
    throw Error(ErrorKind::InvalidOperation, "the navigation mesh cannot be built: {}", reason_);
  }

 private:
  // The message is copied because Recast's buffer does not outlive the call. A later error
  // replaces an earlier one.
  void doLog(rcLogCategory category, const char* message, int /*length*/) override {
    if (category == RC_LOG_ERROR) reason_ = message;
  }

  // Stands when a check fails without a logged error, as the span count in FindFloors does.
  std::string reason_ = "it is too intricate";
};

void RequireWithin(std::string_view name, float value, float least, float most) {
  // Written as a test for success, so that NaN, which fails both comparisons, is refused.
  if (value >= least && value <= most) return;
  throw Error(ErrorKind::Argument, "{} is {}, but must be from {} to {}", name, value, least, most);
}

void Validate(const NavMeshSettings& settings) {
  RequireWithin("cellSize", settings.cellSize, kMinCellSize, kMaxCellSize);
  // With cells of 0.25 this is 31.75 units, which is 127 cells of radius or 254 levels of height.
  // The climb stays within the height, and so within the same bound.
  const float largest = kMaxAgentCells * settings.cellSize;
  RequireWithin("agentRadius", settings.agentRadius, 0, largest);
  RequireWithin("agentHeight", settings.agentHeight, 0, largest);
  RequireWithin("agentClimb", settings.agentClimb, 0, settings.agentHeight);
  RequireWithin("agentSlope", settings.agentSlope, 0, 90);
}

// The grid of cells around the triangles, and the agent measured in it.
struct Grid {
  // Needs at least one triangle, since the box grows from the first one's corner. Radius and
  // height round up and climb rounds down, so the agent in the grid is no smaller and no better a
  // climber than asked. The default settings give 2 cells of radius, 16 levels of height and 4 of
  // climb. The initialisers rely on the members' order: level needs cell, and max needs min.
  Grid(std::span<const NavTriangle> triangles, const NavMeshSettings& settings)
      : cell(settings.cellSize),
        level(cell / kLevelsPerCell),
        agentRadius(static_cast<int>(std::ceil(settings.agentRadius / cell))),
        agentHeight(
            std::max(kMinAgentLevels, static_cast<int>(std::ceil(settings.agentHeight / level)))),
        agentClimb(static_cast<int>(settings.agentClimb / level)),
        min(triangles.front().a),
        max(min) {
    for (const NavTriangle& triangle : triangles) {
      for (const Vector3& corner : {triangle.a, triangle.b, triangle.c}) Include(corner);
    }
    // Must come before rcCalcGridSize, which turns the extents into int cell counts.
    RequireModestSize();
    max.y += level;  // room for a span on the topmost face
    rcCalcGridSize(&min.x, &max.x, cell, &width, &depth);
  }

  void Include(Vector3 point) {
    if (!IsFinite(point)) throw Error(ErrorKind::OutOfRange, "navigation geometry is not finite");
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  void RequireModestSize() const {
    const Vector3 size = max - min;
    const float across = kMaxCellsAcross * cell;
    // The level held back here is the one that the constructor adds to max.y afterwards. Across,
    // cells of 0.25 allow 2048 * 0.25 = 512 units.
    const float high = (RC_SPAN_MAX_HEIGHT - 1) * level;
    if (size.x <= across && size.y <= high && size.z <= across) return;
    throw Error(ErrorKind::OutOfRange,
                "navigation geometry of {} x {} x {} is too large: a cellSize of {} allows "
                "{} x {} x {}",
                size.x, size.y, size.z, cell, across, high, across);
  }

  float cell, level;
  int agentRadius, agentHeight, agentClimb;
  Vector3 min, max;
  int width = 0, depth = 0;
};

unsigned char RecastArea(const NavTriangle& triangle, float leastUpward) {
  if (triangle.area == NavMeshArea::kNotWalkable) return kForbidden;
  const Vector3 normal = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
  // Compares the normal's upward share with the cosine of the steepest slope without dividing by
  // its length. At 45 degrees the limit is about 0.707: a face rising 1 over 2 has 0.894 and
  // passes, one rising 2 over 1 has 0.447 and does not. The test for y above 0 shuts out triangles
  // without area, whose normal is zero, and walls when the slope is 90.
  const bool gentle = normal.y > 0 && normal.y >= leastUpward * glm::length(normal);
  return gentle ? static_cast<unsigned char>(triangle.area + 1) : RC_NULL_AREA;
}

// Finds the cells that have a floor, headroom, and an agent's radius to the nearest wall or drop.
void FindFloors(Context& context, const Grid& grid, std::span<const NavTriangle> triangles,
                float slope, rcCompactHeightfield& floors) {
  rcHeightfield solid;
  context.Require(rcCreateHeightfield(&context, solid, grid.width, grid.depth, &grid.min.x,
                                      &grid.max.x, grid.cell, grid.level));
  const float leastUpward = std::cos(slope * kDegToRad);
  for (const NavTriangle& triangle : triangles) {
    // Triangles too steep to walk on go in as well, since they still block the way and take
    // headroom.
    context.Require(rcRasterizeTriangle(&context, &triangle.a.x, &triangle.b.x, &triangle.c.x,
                                        RecastArea(triangle, leastUpward), solid, grid.agentClimb));
  }
  // This filter opens small obstacles that can be stepped onto, so it runs before the two that
  // close ledges and low ceilings; those then judge the opened spans too.
  rcFilterLowHangingWalkableObstacles(&context, grid.agentClimb, solid);
  rcFilterLedgeSpans(&context, grid.agentHeight, grid.agentClimb, solid);
  rcFilterWalkableLowHeightSpans(&context, grid.agentHeight, solid);

  context.Require(rcGetHeightFieldSpanCount(&context, solid) < kMaxSpans);
  context.Require(
      rcBuildCompactHeightfield(&context, grid.agentHeight, grid.agentClimb, solid, floors));
  // Not done earlier, because the filter for low obstacles gives a null span the area of walkable
  // ground just below it, which would open forbidden ground again. Not done later, because the
  // erosion below keeps the agent's radius away from null cells, and so from forbidden ground.
  std::replace(floors.areas, floors.areas + floors.spanCount, kForbidden, RC_NULL_AREA);
  context.Require(rcErodeWalkableArea(&context, grid.agentRadius, floors));
}

void TracePolygons(Context& context, rcCompactHeightfield& floors, rcPolyMesh& polygons) {
  // The regions grow from the cells farthest from a border, so the distances must be there first.
  context.Require(rcBuildDistanceField(&context, floors));
  context.Require(rcBuildRegions(&context, floors, 0, kSmallestIsland, kSmallestRegion));
  rcContourSet contours;
  context.Require(rcBuildContours(&context, floors, kMaxEdgeError, kMaxEdgeLength, contours));
  // The polygon count then stays 0, and BuildNavMesh answers null.
  if (contours.nconts == 0) return;
  context.Require(rcBuildPolyMesh(&context, contours, kMaxPolygonCorners, polygons));
}

std::unique_ptr<NavMeshData> Assemble(const Grid& grid, const rcPolyMesh& polygons,
                                      rcPolyMeshDetail& heights) {
  std::vector<unsigned short> areaBits;
  areaBits.reserve(static_cast<std::size_t>(polygons.npolys));
  // Undoes the plus one and makes the area a bit for a query's mask: area 3 is stored as 4 and
  // becomes 1 << 3 = 8. Sixteen areas just fill the unsigned short.
  for (int i = 0; i < polygons.npolys; ++i) areaBits.push_back(1U << (polygons.areas[i] - 1));

  // Recast leaves polygons a level above the ground, and their inner heights a further one.
  const Vector3 min = grid.min - kUp * grid.level;
  // These vertices are in world units, so the lowered min does not move them. They come down by
  // both levels themselves, 0.25 units for cells of 0.25.
  for (int i = 0; i < heights.nverts; ++i) heights.verts[i * 3 + 1] -= 2 * grid.level;

  dtNavMeshCreateParams tile = {};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyFlags = areaBits.data();
  tile.polyAreas = polygons.areas;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.detailMeshes = heights.meshes;
  tile.detailVerts = heights.verts;
  tile.detailVertsCount = heights.nverts;
  tile.detailTris = heights.tris;
  tile.detailTriCount = heights.ntris;
  rcVcopy(tile.bmin, &min.x);
  rcVcopy(tile.bmax, polygons.bmax);
  tile.cs = grid.cell;
  tile.ch = grid.level;
  tile.buildBvTree = true;
  // Detour copies the arrays into a block of its own during construction, so areaBits and the
  // meshes may go afterwards.
  return std::make_unique<NavMeshData>(tile);
}

}  // namespace

std::unique_ptr<NavMeshData> BuildNavMesh(std::span<const NavTriangle> triangles,
                                          const NavMeshSettings& settings) {
  // Comes before the test for triangles, so bad settings throw even when there is nothing to
  // build.
  Validate(settings);
  if (triangles.empty()) return nullptr;
  const Grid grid(triangles, settings);
  // Recast rounds to whole cells, so geometry narrower than half a cell has none.
  if (grid.width == 0 || grid.depth == 0) return nullptr;

  Context context;
  rcCompactHeightfield floors;
  FindFloors(context, grid, triangles, settings.agentSlope, floors);
  rcPolyMesh polygons;
  TracePolygons(context, floors, polygons);
  if (polygons.npolys == 0) return nullptr;

  // Owned from the start, so that it is freed when the step below throws.
  const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> heights(
      rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail);
  // Samples heights every 6 cells, 1.5 units for cells of 0.25, and aims to stay within one level
  // of the floor.
  context.Require(rcBuildPolyMeshDetail(&context, polygons, floors,
                                        kHeightSampleSpacing * grid.cell, grid.level, *heights));
  return Assemble(grid, polygons, *heights);
}

}  // namespace kv

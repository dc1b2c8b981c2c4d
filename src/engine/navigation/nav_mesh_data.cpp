/*
 * Holds one Detour mesh of a single tile with a query object over it. Nearest turns a point into a
 * Place, a polygon and a position on it, and FindPath joins two such places: first a corridor of
 * polygons, then the corners of the shortest way through it. Both take the area mask as a filter
 * on the bits that the builder gave each polygon. The query object holds the search's working
 * memory, which even the const methods use.
 */
#include "engine/navigation/nav_mesh_data.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <span>

#include "engine/base/error.h"

namespace kv {
namespace {

// What Detour's pool of search nodes can work with.
constexpr int kMinSearchNodes = 64;
constexpr int kMaxSearchNodes = 65535;

void Require(bool succeeded) {
  if (!succeeded) throw Error(ErrorKind::InvalidOperation, "the navigation mesh is too intricate");
}

dtQueryFilter FilterFor(int areaMask) {
  dtQueryFilter filter;
  // Keeps the low 16 bits, so a mask of ~0 becomes 0xFFFF. A polygon passes when it shares a bit
  // with the mask; a mask of 0 therefore finds nothing.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
  return filter;
}

// Keeps the nearest place on the polygons that it is shown.
class NearestSearch : public dtPolyQuery {
 public:
  NearestSearch(const dtNavMeshQuery& query, Vector3 point, float maxDistance)
      : query_(query), point_(point), distance_(maxDistance) {}

  // Detour may deliver the polygons in several batches, so the best place and its distance live in
  // members between calls.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    for (const dtPolyRef polygon : std::span(polygons, count)) {
      Vector3 position;
      query_.closestPointOnPoly(polygon, &point_.x, &position.x, nullptr);
      // The box query offers polygons by their bounds, some of them beyond the limit; the true
      // distance decides here. Equality counts, so a limit of 0 still finds a point that lies on
      // the mesh.
      if (const float distance = glm::distance(point_, position); distance <= distance_) {
        distance_ = distance;
        nearest = {polygon, position};
      }
    }
  }

  std::optional<NavMeshData::Place> nearest;

 private:
  const dtNavMeshQuery& query_;
  Vector3 point_;
  float distance_;
};

}  // namespace

NavMeshData::NavMeshData(dtNavMeshCreateParams& tile)
    : mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()),
      polygonCount_(tile.polyCount),
      min_(glm::make_vec3(tile.bmin)),
      max_(glm::make_vec3(tile.bmax)) {
  unsigned char* bytes = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&tile, &bytes, &size));
  const bool adopted = dtStatusSucceed(mesh_->init(bytes, size, DT_TILE_FREE_DATA));
  // The flag hands the bytes to the mesh only if init succeeds. After a failure they are still
  // ours, and must be freed before Require throws.
  if (!adopted) dtFree(bytes);
  Require(adopted);
  // A mesh of 10 polygons gets 64 nodes, and one of 100000 gets 65535.
  const int nodes = std::clamp(polygonCount_, kMinSearchNodes, kMaxSearchNodes);
  Require(dtStatusSucceed(query_->init(mesh_.get(), nodes)));
}

NavMeshData::~NavMeshData() = default;

std::optional<NavMeshData::Place> NavMeshData::Nearest(Vector3 point, float maxDistance,
                                                       int areaMask) const {
  // The negated comparison refuses NaN along with negative distances.
  if (!IsFinite(point) || !(maxDistance >= 0)) return std::nullopt;
  // Detour visits every tile position in the box, so the box must not reach beyond the mesh.
  const Vector3 low = glm::clamp(point - maxDistance, min_, max_);
  const Vector3 high = glm::clamp(point + maxDistance, min_, max_);
  // For a mesh from 0 to 10 along x, a point at -2 and a distance of 3, the box runs from 0 to 1:
  // extent 0.5 around 0.5. A point far outside gives a flat box at the edge, and the distance test
  // then refuses what it finds.
  const Vector3 extents = (high - low) / 2.0F;
  const Vector3 center = low + extents;

  const dtQueryFilter filter = FilterFor(areaMask);
  NearestSearch search(*query_, point, maxDistance);
  query_->queryPolygons(&center.x, &extents.x, &filter, &search);
  return search.nearest;
}

void NavMeshData::FindPath(const Place& start, const Place& goal, int areaMask,
                           NavMeshPath& path) const {
  const dtQueryFilter filter = FilterFor(areaMask);
  // A path enters a polygon at most once, so this many entries are enough.
  std::vector<dtPolyRef> corridor(polygonCount_);
  int length = 0;
  Require(dtStatusSucceed(query_->findPath(start.polygon, goal.polygon, &start.position.x,
                                           &goal.position.x, &filter, corridor.data(), &length,
                                           polygonCount_)));
  // A successful search yields at least the start polygon. When the goal cannot be reached, the
  // corridor ends at the polygon nearest to it that was found.
  const dtPolyRef last = corridor[length - 1];
  Vector3 end;
  // Moves the goal onto the last polygon, so that a partial path ends on walkable ground.
  query_->closestPointOnPoly(last, &goal.position.x, &end.x, nullptr);

  // The way bends at most once between two polygons.
  std::vector<Vector3> corners(length + 2);
  int count = 0;
  Require(dtStatusSucceed(query_->findStraightPath(&start.position.x, &end.x, corridor.data(),
                                                   length, &corners[0].x, nullptr, nullptr, &count,
                                                   static_cast<int>(corners.size()))));
  // The first corner is the start itself and the last is the end. The rest of the buffer is
  // unused.
  path.corners.assign(corners.begin(), corners.begin() + count);
  path.status = last == goal.polygon ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
}

}  // namespace kv

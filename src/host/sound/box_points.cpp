/*
 * Searches a list of mesh points for the one nearest to a centre, and tests whether two points are
 * close on every axis. Both nearest queries run the full search again, so their cost grows with
 * Points.
 */
#include "host/sound/box_points.h"

#include <cmath>

#include "engine/base/describe.h"

namespace kv {

const Type MeshPoint::kType = Describe<MeshPoint>("UserFMOD.MeshPoint")
                                  .Field<&MeshPoint::Position>("Position")
                                  .Field<&MeshPoint::index>("index")
                                  .Field<&MeshPoint::uv>("uv");

const Type BoxPoints::kType = Describe<BoxPoints>("UserFMOD.BoxPoints")
                                  .Field<&BoxPoints::Points>("Points")
                                  .Field<&BoxPoints::size>("size")
                                  .Field<&BoxPoints::whosePoints>("whosePoints");

void BoxPoints::SetCenter(Vector3 center) {
  center_ = center;
  recompute_ = true;
}

// The box is centred on OriginPoint, not on center_. With size 2, an offset of (1.5, -1.9, 0) is
// inside and (2, 0, 0) is outside; with size 0 even equal points fail.
bool BoxPoints::isInThisBox(Vector3 OriginPoint, Vector3 ChallengePoint) const {
  const Vector3 apart = glm::abs(OriginPoint - ChallengePoint);
  return apart.x < size && apart.y < size && apart.z < size;
}

void BoxPoints::FindNearest() {
  nearestSqrDistance_ = std::numeric_limits<float>::max();
  for (const std::shared_ptr<MeshPoint>& point : Points) {
    if (!point) continue;
    const Vector3 offset = point->Position - center_;
    scratch_ = glm::dot(offset, offset);
    // Squared distances order the points just as real ones do, without a root. From centre 0, (1,
    // 2, 2) and then (0, 3, 0) both give 9, so the second is kept.
    if (scratch_ <= nearestSqrDistance_) {
      nearestSqrDistance_ = scratch_;
      nearest_ = point;
    }
  }
  recompute_ = false;
}

std::shared_ptr<MeshPoint> BoxPoints::nearestPoint() {
  FindNearest();
  return nearest_;
}

float BoxPoints::nearestDistanceSqrMagnitude() {
  // The pointer is never null: nearest_ starts as a default point and is only replaced by points
  // that passed the null check.
  const Vector3 offset = nearestPoint()->Position - center_;
  return glm::dot(offset, offset);
}

}  // namespace kv

/*
 * Moves a position along a path by share of its length, not of its waypoints. The first move fixes
 * the points and adds up the length of the path in small pieces. Apply then has Find turn a share
 * into a stretch and a place in it, PointIn turn that into a position, and hands the position to
 * the setter before it reports the waypoints passed.
 */
#include "engine/tween/path_tweener.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "engine/base/describe.h"
#include "engine/base/error.h"

namespace kv {

const Type PathTweener::kType = Describe<PathTweener>("Tween.PathTweener");

PathTweener& PathTweener::Make(Getter getter, Setter setter, std::vector<Vector3> waypoints,
                               float duration, PathType pathType) {
  if (waypoints.empty()) throw Error(ErrorKind::Argument, "a path needs at least one waypoint");
  return Launch(std::unique_ptr<PathTweener>(new PathTweener(
      std::move(getter), std::move(setter), std::move(waypoints), duration, pathType)));
}

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints,
                         float duration, PathType pathType)
    : Tweener(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      given_(std::move(waypoints)),
      pathType_(pathType) {
  // Any other ease would bend the even speed that the measured lengths give.
  SetEase(Ease::Linear);
}

void PathTweener::OnFirstMove() {
  Vector3 start{};
  // Without a getter the path starts at the origin.
  if (getter_) RunCallback([&] { start = getter_(); });
  points_ = {start};
  for (const Vector3& waypoint : given_)
    points_.push_back(IsRelative() ? start + waypoint : waypoint);

  distances_.clear();
  float distance = 0;
  Vector3 last = points_.front();
  for (std::size_t stretch = 0; stretch + 1 < points_.size(); ++stretch) {
    for (int piece = 1; piece <= kPieces; ++piece) {
      const Vector3 next = PointIn(stretch, static_cast<float>(piece) / kPieces);
      // Adds up straight chords, so the length of a smooth curve is a close estimate.
      distance += glm::distance(last, next);
      distances_.push_back(distance);
      last = next;
    }
  }
}

Vector3 PathTweener::PointIn(std::size_t stretch, float along) const {
  const Vector3& from = points_[stretch];
  const Vector3& to = points_[stretch + 1];
  if (pathType_ == PathType::Linear) return glm::mix(from, to, along);
  // The ends count twice, so that the curve begins and ends at them.
  const Vector3& before = points_[stretch == 0 ? 0 : stretch - 1];
  const Vector3& after = points_[std::min(stretch + 2, points_.size() - 1)];
  return glm::catmullRom(before, from, to, after, along);
}

PathTweener::Where PathTweener::Find(float share) const {
  const float total = distances_.empty() ? 0 : distances_.back();
  // A path whose points all coincide has no length to divide by, so it counts as at its end.
  if (total <= 0 || share >= 1) return {points_.size() - 2, 1};
  const float distance = std::max(share, 0.0F) * total;
  // Finds the first piece that ends beyond the distance, which skips pieces of no length. With
  // straight stretches of 10 and 30, share 0.5 is distance 20: piece 21, a third of the way in, so
  // stretch 1 at (5 + 1/3) / 16 = 1/3.
  const auto piece = static_cast<std::size_t>(
      std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin());
  if (piece >= distances_.size()) return {points_.size() - 2, 1};
  const float pieceStart = piece == 0 ? 0 : distances_[piece - 1];
  const float pieceLength = distances_[piece] - pieceStart;
  const float inPiece = pieceLength > 0 ? (distance - pieceStart) / pieceLength : 0;
  return {piece / kPieces, (static_cast<float>(piece % kPieces) + inPiece) / kPieces};
}

Vector3 PathTweener::PathPoint(float share) const {
  if (points_.size() < 2) return points_.empty() ? Vector3() : points_.front();
  const Where where = Find(share);
  return PointIn(where.stretch, where.along);
}

void PathTweener::Apply(float share, int loop, bool fire) {
  Vector3 point = PathPoint(share);
  // Each loop begins where the last one ended: on a path from 0 to 10, loop 2 at its middle is at
  // 25.
  if (IsIncremental() && loop > 0)
    point += (points_.back() - points_.front()) * static_cast<float>(loop);
  // Taken before the setter runs, so that a change made by the setter or a callback stops the rest
  // of this move.
  const std::uint32_t revision = Revision();
  Fire(setter_, point);
  if (!Undisturbed(revision)) return;

  // The waypoint that it has reached last: the end counts once it is there. Each one passed is
  // told, in the order passed. A silent move to the start leaves the start to be told again.
  const int waypoint =
      share >= 1 ? static_cast<int>(points_.size() - 1) : static_cast<int>(Find(share).stretch);
  if (!fire) {
    lastWaypoint_ = share <= 0 ? -1 : waypoint;
    return;
  }
  // Works in both directions: from 0 to 3 it tells 1, 2 and 3, and from 3 back to 1 it tells 2 and
  // 1.
  while (lastWaypoint_ != waypoint) {
    lastWaypoint_ += lastWaypoint_ < waypoint ? 1 : -1;
    Fire(WaypointChanged(), lastWaypoint_);
    if (!Undisturbed(revision)) return;
  }
}

}  // namespace kv

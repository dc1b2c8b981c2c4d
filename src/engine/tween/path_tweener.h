// A tween of a position along a path through waypoints, at an even speed.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tweener.h"

namespace kv {

enum class PathType {
  Linear,      // straight from waypoint to waypoint
  CatmullRom,  // a smooth curve through them
};

class PathTweener final : public Tweener {
  KV_TYPE(Tweener)

 public:
  using Getter = Callback<Vector3()>;
  using Setter = Callback<void(Vector3)>;

  // The path begins where the getter says at the start. Its waypoints are offsets from there when
  // the tween is relative. Throws when there is no waypoint.
  static PathTweener& Make(Getter getter, Setter setter, std::vector<Vector3> waypoints,
                           float duration, PathType pathType = PathType::Linear);

  // The start, then the waypoints, once the tween has started.
  const std::vector<Vector3>& Waypoints() const { return points_; }
  // Where the path is at that share of its length, 0 to 1.
  Vector3 PathPoint(float share) const;

 private:
  // Lengths are measured over this many pieces of each stretch between two waypoints.
  static constexpr int kPieces = 16;

  struct Where {
    std::size_t stretch;  // from waypoint `stretch` to the next
    float along;          // 0 to 1 in it
  };

  PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration,
              PathType pathType);

  void OnFirstMove() override;
  void Apply(float share, int loop, bool fire) override;
  Where Find(float share) const;
  Vector3 PointIn(std::size_t stretch, float along) const;

  Getter getter_;
  Setter setter_;
  std::vector<Vector3> given_;
  PathType pathType_;
  std::vector<Vector3> points_;
  std::vector<float> distances_;  // along the path, at the end of each piece
  int lastWaypoint_ = -1;         // the last that the waypoint callback was told
};

}  // namespace kv

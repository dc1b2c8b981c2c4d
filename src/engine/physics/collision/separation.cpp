#include "engine/physics/collision/separation.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/collision/bullet_vectors.h"

namespace kv {
namespace {

constexpr double kTouchingGap = 1e-7;
// The cosine below which a motion runs along a surface rather than into it.
constexpr double kGrazing = 1e-5;
constexpr int kMaxSweepSteps = 32;
// How much longer than the shortest way out the way up may be, and still be taken.
constexpr double kUpwardBias = 1e-3;

// A piece as Bullet sees it: the radius is the margin, and there is no other.
class Hull {
 public:
  explicit Hull(const ConvexPiece& piece)
      : shape_(corners_.data(), static_cast<int>(piece.count), {1, 1, 1}, /*computeAabb=*/false) {
    std::ranges::transform(piece.Corners(), corners_.begin(), ToBullet);
    shape_.setMargin(piece.radius);
  }
  Hull(const Hull&) = delete;
  Hull& operator=(const Hull&) = delete;

  const btConvexShape* Shape() const { return &shape_; }

 private:
  std::array<btVector3, ConvexPiece::kMaxCorners> corners_;
  btConvexPointCloudShape shape_;
};

// None when the hulls themselves meet, without their radii.
std::optional<Separation> SeparateHulls(const ConvexPiece& mover, const ConvexPiece& obstacle) {
  const btTransform& inPlace = btTransform::getIdentity();
  btGjkEpaSolver2::sResults nearest;
  if (!btGjkEpaSolver2::Distance(Hull(mover).Shape(), inPlace, Hull(obstacle).Shape(), inPlace,
                                 ToBullet(mover.corners[0] - obstacle.corners[0]), nearest) ||
      !(nearest.distance > kTouchingGap)) {
    return std::nullopt;
  }
  const glm::dvec3 normal = FromBullet(nearest.normal);
  return Separation{nearest.distance - mover.radius - obstacle.radius, normal,
                    FromBullet(nearest.witnesses[1]) + normal * obstacle.radius};
}

glm::dvec3 Furthest(const ConvexPiece& piece, glm::dvec3 direction) {
  const auto along = [&](glm::dvec3 corner) { return dot(corner, direction); };
  return std::ranges::max(piece.Corners(), {}, along) + direction * piece.radius;
}

Separation SeparateAlong(glm::dvec3 normal, const ConvexPiece& mover, const ConvexPiece& obstacle) {
  const glm::dvec3 point = Furthest(obstacle, normal);
  return {dot(Furthest(mover, -normal) - point, normal), normal, point};
}

Separation SeparateSunken(const ConvexPiece& mover, const ConvexPiece& obstacle) {
  Separation upward = SeparateAlong(kUp, mover, obstacle);
  if (obstacle.IsTriangle()) {
    const auto& at = obstacle.corners;
    const glm::dvec3 front = cross(at[1] - at[0], at[2] - at[0]);
    return length(front) > 0 ? SeparateAlong(normalize(front), mover, obstacle) : upward;
  }
  const btTransform& inPlace = btTransform::getIdentity();
  btGjkEpaSolver2::sResults deepest;
  if (!btGjkEpaSolver2::Penetration(Hull(mover).Shape(), inPlace, Hull(obstacle).Shape(), inPlace,
                                    ToBullet(kRight), deepest)) {
    return upward;
  }
  const Separation shortest = SeparateAlong(FromBullet(deepest.normal), mover, obstacle);
  return shortest.gap > upward.gap + kUpwardBias ? shortest : upward;
}

}  // namespace

bool Touch(const ConvexPiece& a, const ConvexPiece& b) {
  const auto apart = SeparateHulls(a, b);
  return !apart || apart->gap <= kTouchingGap;
}

Separation Separate(const ConvexPiece& mover, const ConvexPiece& obstacle) {
  const auto apart = SeparateHulls(mover, obstacle);
  return apart ? *apart : SeparateSunken(mover, obstacle);
}

// Between convex pieces the gap closes ever more slowly, so going as far as its present rate allows
// never overshoots, and meets a flat face in one step.
std::optional<Impact> Sweep(const ConvexPiece& mover, glm::dvec3 direction, double length,
                            const ConvexPiece& obstacle, double clearance) {
  double gone = 0;
  for (int step = 0;; ++step) {
    const Separation now = Separate(mover.Moved(direction * gone), obstacle);
    const double closing = -dot(now.normal, direction);
    if (!(closing > kGrazing)) return std::nullopt;
    if (now.gap <= clearance + kTouchingGap || step == kMaxSweepSteps) return Impact{now, gone};
    gone += (now.gap - clearance) / closing;
    if (!(gone <= length)) return std::nullopt;
  }
}

}  // namespace kv

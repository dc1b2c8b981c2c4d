#include "engine/physics/collision/capsule_walk.h"

#include <cmath>

#include "engine/physics/character_controller.h"

namespace kv {
namespace {

constexpr glm::dvec3 kUpward{0, 1, 0};

constexpr double kNegligible = 1e-6;
// What would graze the skin by less is no obstacle, such as a seam in the wall that it slides on.
constexpr double kGraze = 1e-4;
constexpr double kThinnestSkin = 10 * kGraze;
constexpr double kSteepestSlope = 85;
// So that a slope or a step of exactly the limit can be climbed.
constexpr double kSlopeTolerance = 0.01;  // in degrees
constexpr double kStepTolerance = 1e-3;
// A contact whose normal rises less than this is beside the capsule, not under or over it.
constexpr double kSidewaysNormalY = 0.01;
// The ray that feels for the top of an edge: how far behind the edge, and how far above and below.
constexpr double kFeelerInset = 1e-3;
constexpr double kFeelerReach = 0.02;

// A long move is cut into strides, each of which climbs at most one step.
constexpr double kStridesPerRadius = 4;
constexpr double kMaxStrides = 256;
constexpr int kMaxSlides = 8;
constexpr int kMaxPushes = 16;

glm::dvec3 Level(glm::dvec3 v) { return {v.x, 0, v.z}; }

glm::dvec3 AlongSurface(glm::dvec3 motion, glm::dvec3 normal) {
  return motion - normal * std::min(dot(motion, normal), 0.0);
}

glm::dvec3 AlongCrease(glm::dvec3 motion, glm::dvec3 normal, glm::dvec3 otherNormal) {
  const glm::dvec3 crease = cross(normal, otherNormal);
  if (length(crease) < kNegligible) return {};
  return crease * dot(motion, crease) / dot(crease, crease);
}

// Unlike std::clamp, it also mends what is not a number.
double Within(double value, double low, double high) {
  return std::fmin(std::fmax(value, low), high);
}

}  // namespace

CapsuleWalk::CapsuleWalk(const ConvexPiece& capsule, Gait gait, CollisionWorld::BodyTest isObstacle)
    : start_(capsule),
      walkableNormalY_(
          std::cos(glm::radians(Within(gait.slopeLimit, 0, kSteepestSlope) + kSlopeTolerance))),
      stepHeight_(Within(gait.stepHeight, 0, 2 * capsule.Box().Extents().y)),
      skin_(Within(gait.skin, kThinnestSkin, std::max(capsule.radius, kThinnestSkin))),
      isObstacle_(std::move(isObstacle)) {}

template <class Visitor>
void CapsuleWalk::ForEachObstacle(const AlignedBox& region, const Visitor& visit) const {
  const auto visitPiece = [&](const ConvexPiece& piece) {
    visit(piece);
    return false;
  };
  const auto visitBody = [&](CollisionBody& body) {
    return isObstacle_(body) && body.shape.AnyPiece(region, std::cref(visitPiece));
  };
  CollisionWorld::AnyIn(Bodies::Solids, region, std::cref(visitBody));
}

CapsuleWalk::Progress CapsuleWalk::Go(glm::dvec3 motion) {
  GetClear();
  const double strides =
      Within(std::ceil(length(Level(motion)) * kStridesPerRadius / start_.radius), 1, kMaxStrides);
  for (int i = 0; i < strides; ++i) Stride(motion / strides);
  return progress_;
}

// Out of whatever it overlaps, the deepest first.
void CapsuleWalk::GetClear() {
  for (int push = 0; push < kMaxPushes; ++push) {
    const ConvexPiece capsule = Capsule();
    Separation deepest{skin_, {}, {}};
    ForEachObstacle(capsule.Box().Grown(skin_), [&](const ConvexPiece& obstacle) {
      const Separation separation = Separate(capsule, obstacle);
      if (separation.gap < deepest.gap) deepest = separation;
    });
    const double depth = skin_ - deepest.gap;
    if (depth < kNegligible) return;
    // Straight up out of the ground, or it would work its way down a slope.
    const glm::dvec3 normal = deepest.normal;
    progress_.offset += depth * (IsWalkable(normal) ? kUpward / normal.y : normal);
  }
}

void CapsuleWalk::Stride(glm::dvec3 motion) {
  if (motion.y > 0) MoveVertically(motion.y);
  MoveLevel(Level(motion));
  if (motion.y < 0) MoveVertically(motion.y);
}

// It stops at ground or ceiling, and slips off what is steeper.
void CapsuleWalk::MoveVertically(double height) {
  const bool rising = height > 0;
  glm::dvec3 motion = kUpward * height;
  glm::dvec3 lastNormal;
  for (int slide = 0; slide < kMaxSlides && motion.y * height > 0; ++slide) {
    const auto impact = Advance(motion);
    if (!impact) return;
    if (std::abs(impact->normal.y) < kSidewaysNormalY) {
      progress_.flags |= CharacterController::kSides;
    } else {
      progress_.flags |=
          impact->normal.y > 0 ? CharacterController::kBelow : CharacterController::kAbove;
    }
    if (rising ? IsWalkable(-impact->normal) : IsFoothold(*impact)) return;

    const glm::dvec3 rest = motion * (1 - impact->distance / length(motion));
    motion = AlongSurface(rest, impact->normal);
    if (dot(motion, lastNormal) < 0) motion = AlongCrease(rest, impact->normal, lastNormal);
    lastNormal = impact->normal;
  }
}

void CapsuleWalk::MoveLevel(glm::dvec3 motion) {
  const Progress before = progress_;
  const bool hindered = SlideLevel(motion);
  SinkTo(before.offset.y);  // it may have left a slope at its crest
  if (!hindered || stepHeight_ == 0) return;

  const Progress without = std::exchange(progress_, before);
  const bool stepped = StepOver(motion);
  const double gain = dot(progress_.offset - without.offset, normalize(motion));
  if (!stepped || gain < kNegligible) progress_ = without;
}

// Up walkable slopes without losing way, and along all else as along an upright wall. Answers
// whether it met such a wall.
bool CapsuleWalk::SlideLevel(glm::dvec3 motion) {
  const glm::dvec3 wanted = motion;
  glm::dvec3 ground = kUpward;
  glm::dvec3 lastWall;
  bool hindered = false;
  for (int slide = 0; slide < kMaxSlides && dot(motion, wanted) > 0; ++slide) {
    const glm::dvec3 climb = motion + kUpward * std::max(-dot(motion, ground) / ground.y, 0.0);
    const auto impact = Advance(climb);
    if (!impact) break;
    motion *= 1 - impact->distance / length(climb);
    if (IsWalkable(impact->normal)) {
      progress_.flags |= CharacterController::kBelow;
      ground = impact->normal;
      continue;
    }
    hindered = true;
    progress_.flags |=
        IsWalkable(-impact->normal) ? CharacterController::kAbove : CharacterController::kSides;
    if (length(Level(impact->normal)) < kNegligible) break;
    const glm::dvec3 wall = normalize(Level(impact->normal));
    motion = AlongSurface(motion, wall);
    if (dot(motion, lastWall) < -kNegligible * length(motion)) break;  // in a corner
    lastWall = wall;
  }
  return hindered;
}

// Up, across and down again. Answers whether it may stay where that ends.
bool CapsuleWalk::StepOver(glm::dvec3 motion) {
  const double startHeight = progress_.offset.y;
  const double highestStep = GroundHeight() + stepHeight_ + kStepTolerance;
  Advance(kUpward * stepHeight_);
  SlideLevel(motion);
  const auto landing = SinkTo(startHeight);
  if (!landing) return true;
  progress_.flags |= CharacterController::kBelow;
  return landing->point.y <= highestStep && IsFoothold(*landing);
}

// In a straight line, up to the first obstacle.
std::optional<Impact> CapsuleWalk::Advance(glm::dvec3 motion) {
  double reach = length(motion);
  if (reach < kNegligible) return std::nullopt;
  const glm::dvec3 direction = motion / reach;
  const ConvexPiece capsule = Capsule();
  AlignedBox swept = capsule.Box();
  swept = {min(swept.low, swept.low + motion), max(swept.high, swept.high + motion)};

  std::optional<Impact> first;
  ForEachObstacle(swept.Grown(skin_), [&](const ConvexPiece& obstacle) {
    const auto impact = Sweep(capsule, direction, reach, obstacle, skin_);
    if (!impact || (first && impact->distance >= reach)) return;
    if (!Sweep(capsule, direction, length(motion) + skin_, obstacle, skin_ - kGraze)) return;
    first = impact;
    reach = impact->distance;
  });
  progress_.offset += direction * reach;
  return first;
}

std::optional<Impact> CapsuleWalk::SinkTo(double height) {
  return Advance(kUpward * (height - progress_.offset.y));
}

// The round foot meets the edge of a step at a steep angle, so there the step's top decides.
bool CapsuleWalk::IsFoothold(const Separation& contact) const {
  if (IsWalkable(contact.normal)) return true;
  if (contact.normal.y < kSidewaysNormalY) return false;
  const glm::dvec3 behindEdge = contact.point - normalize(Level(contact.normal)) * kFeelerInset;
  const CastRay feeler{behindEdge + kUpward * kFeelerReach, -kUpward, 2 * kFeelerReach};
  const auto top = CollisionWorld::Cast(Bodies::Solids, feeler, isObstacle_);
  return top && IsWalkable(top->normal);
}

// Of the lowest thing that it stands on; in the air, of its sole.
double CapsuleWalk::GroundHeight() const {
  const ConvexPiece capsule = Capsule();
  std::optional<double> lowest;
  ForEachObstacle(capsule.Box().Grown(2 * skin_), [&](const ConvexPiece& obstacle) {
    const Separation contact = Separate(capsule, obstacle);
    if (contact.gap > 2 * skin_ || contact.normal.y < kSidewaysNormalY) return;
    lowest = std::min(contact.point.y, lowest.value_or(contact.point.y));
  });
  return lowest.value_or(capsule.Box().low.y - skin_);
}

}  // namespace kv

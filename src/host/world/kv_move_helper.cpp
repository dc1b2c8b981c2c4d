/*
 * Answers questions about walls, ground and edges with physics casts, and moves and turns
 * characters by one frame's share. The detection functions change neither the transform nor the
 * controller; HeroStep, FixedStep and AutoRotate do. Casts that go through CastAndRemember leave
 * their origin and direction in the static Raycast2_pos and Raycast2_dir, which the next such cast
 * overwrites. Steps and turns are scaled by Time::DeltaTime, so they are meant to be called once a
 * frame.
 */
#include "host/world/kv_move_helper.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

const Vector3 kDown{0, -1, 0};
constexpr float kSteepestSlope = 0.5F;  // the upward part of its normal; this much is a wall
constexpr float kNoGround = -1;

// A number, or anything whose text is one.
float ToHeight(const ScriptValue& offset) {
  if (const auto* number = offset.As<double>(); number && std::isfinite(*number)) {
    return static_cast<float>(*number);
  }
  std::istringstream text(offset.ToText());
  float height = 0;
  // The second read skips blanks and succeeds if anything else follows the number, so "1.5 "
  // passes and "1.5 x" throws.
  if (char rest = 0; !(text >> height) || text >> rest) {
    throw Error(ErrorKind::Format, "the height offset '{}' is not a number", text.str());
  }
  return height;
}

// The ray is stored before the cast, so a miss is remembered as well as a hit.
bool CastAndRemember(Vector3 origin, Vector3 direction, float castLen, int mask) {
  KvMoveHelper::Raycast2_pos = origin;
  KvMoveHelper::Raycast2_dir = direction;
  return Physics::Raycast(origin, direction, castLen, mask).has_value();
}

// Five parallel rays, from the centre and the corners of a level square whose half side is r. The
// search stops at the first hit, so the remembered ray is the one that hit, or the last corner's
// when none did.
bool CastFromSquare(Vector3 center, float r, Vector3 direction, float castLen, int mask) {
  const Vector3 offsets[] = {{0, 0, 0}, {-r, 0, -r}, {-r, 0, r}, {r, 0, -r}, {r, 0, r}};
  return std::ranges::any_of(offsets, [&](Vector3 offset) {
    return CastAndRemember(center + offset, direction, castLen, mask);
  });
}

}  // namespace

const Type KvMoveHelper::kType = Describe<KvMoveHelper>("KvMoveHelper");

bool KvMoveHelper::WallDetection(Transform& t, float x, float /*y*/, float z, float castLen,
                                 int mask, const ScriptTable& offsets) {
  const Vector3 position = t.Position();
  // Height is left out, so the rays run level and the length is the distance on the plane.
  const Vector3 toTarget(x - position.x, 0, z - position.z);
  // One blocked height is enough, and an empty table gives false.
  return std::ranges::any_of(offsets.Elements(), [&](const ScriptValue& offset) {
    const Vector3 origin = position + kUp * ToHeight(offset);
    const auto hit = Physics::Raycast(origin, toTarget, castLen, mask);
    // A 45 degree slope has an upward part of about 0.71 and is no wall, while a 70 degree one has
    // 0.34 and is. castLen may reach past the target, so the distance test drops walls behind it:
    // with the target 3 away, a wall at 4 does not count.
    return hit && hit->normal.y <= kSteepestSlope &&
           glm::distance(origin, hit->point) <= glm::length(toTarget);
  });
}

// Leaves the remembered ray alone, unlike Raycast2 and Raycast3.
bool KvMoveHelper::Raycast(Transform& t, float dx, float dy, float dz, float castLen, int mask) {
  return Physics::Raycast(t.Position(), {dx, dy, dz}, castLen, mask).has_value();
}

bool KvMoveHelper::Raycast2(float x, float y, float z, float dx, float dy, float dz, float castLen,
                            int mask) {
  return CastAndRemember({x, y, z}, {dx, dy, dz}, castLen, mask);
}

// The cast is just as long as the way to the target: from the origin to (0, 3, 4) it is 5.
bool KvMoveHelper::Raycast3(float x, float y, float z, float tx, float ty, float tz, int mask) {
  const Vector3 direction(tx - x, ty - y, tz - z);
  return CastAndRemember({x, y, z}, direction, glm::length(direction), mask);
}

bool KvMoveHelper::CheckPointUnderCeil(float x, float y, float z, int mask) {
  return CastAndRemember({x, y, z}, kUp, Physics::kUnlimited, mask);
}

// The normal is written in both cases, as zero when nothing is hit. A downward ray cannot hit
// above its start, so -1 is never mistaken for a height.
float KvMoveHelper::GetHeightToGround(Transform& t, float castLen, int mask, Vector3& normal) {
  const auto ground = Physics::Raycast(t.Position(), kDown, castLen, mask);
  normal = ground ? ground->normal : Vector3(0);
  return ground ? t.Position().y - ground->point.y : kNoGround;
}

bool KvMoveHelper::LinkDetection(Transform& t, float castLen, float radius, int mask) {
  return Physics::CheckCapsule(t.Position(), t.Position() + kDown * castLen, radius, mask);
}

bool KvMoveHelper::LinkDetection2(float x, float y, float z, float castLen, float r, int mask) {
  return CastFromSquare({x, y, z}, r, kDown, castLen, mask);
}

bool KvMoveHelper::LinkDetection3(Transform& t, float castLen, float r, int mask) {
  return CastFromSquare(t.Position(), r, kDown, castLen, mask);
}

// The direction is worked out once, from the raised centre to nextPos, so the corner rays run
// beside the middle one and do not meet at nextPos.
bool KvMoveHelper::EdgeDetection(Transform& t, Vector3 nextPos, float offsetY, float castLen,
                                 float r, int mask) {
  const Vector3 origin = t.Position() + kUp * offsetY;
  return CastFromSquare(origin, r, nextPos - origin, castLen, mask);
}

bool KvMoveHelper::GroundedDetection(Transform& t, float offsetY, float radius, int mask) {
  return Physics::CheckSphere(t.Position() + kUp * offsetY, radius, mask);
}

// Both turns start from the object's own forward, not the second from the first, and the two
// offsets are added. With dis 3, rot 180 and ranDis 0 the result is 3 behind a level object.
Vector3 KvMoveHelper::GenFollowPosition(Transform& t, float dis, float rot, float ranRot,
                                        float ranDis) {
  const Vector3 forward = t.Forward();
  return t.Position() + AngleAxis(rot, kUp) * forward * dis +
         AngleAxis(ranRot, kUp) * forward * ranDis;
}

void KvMoveHelper::SimpleStep(Transform* t, float speed, float gravity, Vector3 movementInput,
                              CharacterController* controller) {
  HeroStep(t, Vector3(0), speed, gravity, /*needCalGravity=*/true, movementInput, controller);
}

int KvMoveHelper::HeroStep(Transform* t, Vector3 deltaMove, float speed, float gravity,
                           bool needCalGravity, Vector3 movementInput,
                           CharacterController* controller) {
  if (!t || !controller) return 0;
  Vector3 move = deltaMove;
  // Gravity counts as a speed for this frame and is not built up here: -10 over 0.02 seconds adds
  // -0.2. deltaMove is not scaled by time, so it must already be the distance for the frame.
  if (needCalGravity) move.y += gravity * Time::DeltaTime();
  // Normalised, so a diagonal input is no faster than a straight one.
  move += Normalized(movementInput) * Time::DeltaTime() * speed;
  // The whole sum, gravity included, is in the object's own axes until this turns it to the
  // world's.
  return controller->Move(t->TransformDirection(move));
}

void KvMoveHelper::FixedStep(Transform& t, Vector3 nextPos, float speed, float rotateSpeed,
                             CharacterController& controller) {
  const Vector3 direction = Normalized(nextPos - t.Position());
  // The step is speed times frame time whatever distance is left: 5 over 0.02 seconds moves 0.1,
  // even with 0.05 to go. The turn that follows uses the direction from before the move.
  controller.Move(direction * Time::DeltaTime() * speed);
  AutoRotate(t, direction.x, direction.y, direction.z, rotateSpeed);
}

Vector3 KvMoveHelper::AutoRotate(Transform& t, float dx, float dy, float dz, float speed) {
  const Vector3 local = t.InverseTransformDirection(Normalized(Vector3(dx, dy, dz)));
  if (local.x == 0 && local.z == 0) return local;  // atan2 makes half a turn of a negative zero
  // Radians taken for degrees: the scripts' speeds are tuned to that.
  const float angle = std::atan2(local.x, local.z) * speed * Time::DeltaTime();
  // Multiplied on the right, so the turn is about the object's own up axis. A direction straight
  // to the right gives 1.571, which at speed 100 over 0.02 seconds is a turn of 3.14 degrees. The
  // turn shrinks as the object comes to face the direction.
  t.SetLocalRotation(t.LocalRotation() * AngleAxis(angle, kUp));
  return local;
}

}  // namespace kv

/*
 * Works out teleport targets, orbits a camera mount around a point, and compares positions within
 * tolerances. Angles are in degrees.
 */
#include <cmath>

#include "host/core/kv_util.h"

namespace kv {
namespace {

constexpr float kLowestPitch = -12;
constexpr float kHighestPitch = 20;

constexpr float kSameGroundDistance = 0.5F;
constexpr float kSameHeightDistance = 3;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// The cross product's direction along the axis gives the sign: about up, from +z to +x is 90, and
// from +x to +z is -90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * glm::sign(glm::dot(glm::cross(from, to), axis));
}

// Brings angles from 180 up below zero, so that 350 becomes -10 and can be compared with limits on
// both sides of zero.
float SignedPitch(const Transform& transform) {
  const float pitch = transform.EulerAngles().x;
  return pitch >= 180 ? pitch - 360 : pitch;
}

}  // namespace

void KvUtil::GetTeleportPosition(float rotationY, float distance, float x, float y, float z,
                                 float& posX, float& posY, float& posZ) {
  const Vector3 direction = AngleAxis(rotationY, kUp) * kForward;
  Split(Vector3(x, y, z) + direction * distance, posX, posY, posZ);
}

void KvUtil::SetCameraMountRotateRound(SceneObject& mountObj, Vector3 target, float deltaX,
                                       float deltaY) {
  Transform& mount = mountObj.GetTransform();
  mount.RotateAround(target, kUp, deltaX);
  // Read after the yaw, as is the right axis below. A step past a limit is dropped whole, not
  // clamped: 15 plus 6 is 21, above 20, so the pitch stays 15 while the yaw is kept.
  const float pitch = SignedPitch(mount) + deltaY;
  if (pitch >= kLowestPitch && pitch <= kHighestPitch) {
    mount.RotateAround(target, mount.Right(), deltaY);
  }
}

Vector2 KvUtil::CalOffsetAngle(SceneObject& mountObj, Vector3 oriForward, Vector3 oriRight) {
  const Transform& mount = mountObj.GetTransform();
  const Vector3 forward = mount.Forward();
  const float yaw = SignedAngle(Flat(forward), Flat(oriForward), kUp);
  const float originalPitch = SignedAngle(Flat(oriForward), oriForward, oriRight);
  const float currentPitch = SignedAngle(Flat(forward), forward, mount.Right());
  return {yaw, originalPitch - currentPitch};
}

// Each axis is tested by itself, so the area is a square: 0.5 off on both x and z still passes.
bool KvUtil::JudgeSamePos3(Transform& t, float x, float /*y*/, float z) {
  const Vector3 position = t.Position();
  return std::abs(position.x - x) <= kSameGroundDistance &&
         std::abs(position.z - z) <= kSameGroundDistance;
}

bool KvUtil::JudgeSamePos4(Transform& t, float x, float y, float z) {
  return JudgeSamePos3(t, x, y, z) && std::abs(t.Position().y - y) <= kSameHeightDistance;
}

}  // namespace kv

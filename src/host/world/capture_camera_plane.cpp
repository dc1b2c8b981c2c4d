// The photo-mode camera's plane mode: the rig keeps its rotation and slides, clear of the terrain.
#include <algorithm>

#include "engine/physics/physics.h"
#include "host/world/capture_camera.h"

namespace kv {

// The order matters: the look point is found with the old current distance, and only then does the
// rig move to the minimum distance from it. With a current distance of 5 and a minimum of 2, the
// look point lies 5 ahead and the rig moves 3 forward, if terrain allows.
void CaptureCamera::SetCamera2D() {
  orbit_.is3DViewMode = false;
  orbit_.desiredDistance = orbit_.minDistance;
  CalculatePlanePosition(Rig().Position());
  UpdatePlaneMoveZTransform();
}

void CaptureCamera::MovePlane(Vector3 drag) {
  if (!canOperate) return;
  const Vector3 scaled = drag / orbit_.resolutionFactor;
  // With a factor of 0.2 and a scale of 0.1, a drag of 10 makes a step of 5; a movePlaneRate of
  // 0.01 then moves the rig by 0.05.
  plane2DMovePosX = Rig().Right() * (scaled.x * orbit_.xSpeedScale);
  plane2DMovePosY = Rig().Up() * (scaled.y * orbit_.ySpeedScale);
  UpdatePlaneMoveTransform(plane2DMovePosX + plane2DMovePosY);
  CachePlanePose();
}

void CaptureCamera::UpdatePlaneMoveTransform(Vector3 step) {
  Transform& rig = Rig();
  // The scene follows the finger, so the rig moves against it.
  const Vector3 wanted = rig.Position() - step * movePlaneRate;
  const Vector3 ahead = wanted + rig.Forward() * plane2DCheckDistance;
  // If terrain lies ahead of the goal or beside it, the whole step is dropped; the rig does not
  // slide along the obstacle.
  if (Physics::Linecast(ahead, wanted, orbit_.terrainMask)) return;
  if (IsTerrainNear(wanted, {kUp, -kUp, kRight, -kRight})) return;
  rig.SetPosition(wanted);
  // Takes the look point along with the rig, so that a later MovePlaneZ moves on the new line and
  // not back to the old one.
  CalculatePlanePosition(rig.Position());
}

void CaptureCamera::MovePlaneZ(float distance) {
  if (!canOperate) return;
  orbit_.desiredDistance = distance;
  UpdatePlaneMoveZTransform();
}

void CaptureCamera::UpdatePlaneMoveZTransform() {
  // Has to be read before the next line overwrites currentDistance, which may itself be the
  // answer.
  orbit_.correctDistance = ClearPlaneDistance();
  orbit_.currentDistance = orbit_.correctDistance;
  Rig().SetPosition(CalculatePlaneTargetPosition(orbit_.currentDistance));
  CachePlanePose();
}

// Terrain on the way stops the rig short; terrain around its goal keeps it where it is.
float CaptureCamera::ClearPlaneDistance() {
  const Vector3 wanted = CalculatePlaneTargetPosition(orbit_.desiredDistance);
  if (const auto hit = Physics::Linecast(plane2DTransPosition, wanted, orbit_.terrainMask)) {
    // Terrain 4 away from the look point leaves 3.5 at a clearance of 0.5.
    return glm::distance(plane2DTransPosition, hit->point) - plane2DCheckDistance;
  }
  return IsTerrainNear(wanted, {-kForward, kUp, -kUp}) ? orbit_.currentDistance
                                                       : orbit_.desiredDistance;
}

// The callers pass world axes, which do not turn with the rig. One hit within the clearance is
// enough.
bool CaptureCamera::IsTerrainNear(Vector3 point, std::initializer_list<Vector3> directions) {
  return std::ranges::any_of(directions, [point](Vector3 direction) {
    const Vector3 reach = point + direction * plane2DCheckDistance;
    return Physics::Linecast(point, reach, orbit_.terrainMask).has_value();
  });
}

void CaptureCamera::CalculatePlanePosition(Vector3 rigPosition) {
  plane2DTransPosition = rigPosition + Rig().Forward() * orbit_.currentDistance;
}

Vector3 CaptureCamera::CalculatePlaneTargetPosition(float distance) {
  // Undoes CalculatePlanePosition: given the same distance and rotation, it leads back to the same
  // rig position.
  return plane2DTransPosition - Rig().Forward() * distance;
}

void CaptureCamera::CachePlanePose() {
  // currentRotation is left alone, since sliding does not turn the rig.
  orbit_.currentPosition = Rig().Position();
  orbit_.CacheRigAxes();
}

}  // namespace kv

/*
 * Places its own object behind a point above the target, turned by the target's yaw and pitch plus
 * two offsets. The pose is worked out anew from the fields on each frame, so a changed field shows
 * on the next one.
 */
#include "host/world/camera_helper.h"

#include "engine/base/describe.h"

namespace kv {

const Type CameraHelper::kType = Describe<CameraHelper>("CameraHelper")
                                     .Field<&CameraHelper::target>("target")
                                     .Field<&CameraHelper::Distance>("Distance")
                                     .Field<&CameraHelper::TargetHeight>("TargetHeight")
                                     .Field<&CameraHelper::OffsetAngleX>("OffsetAngleX")
                                     .Field<&CameraHelper::OffsetAngleY>("OffsetAngleY")
                                     .Field<&CameraHelper::OffsetPosX>("OffsetPosX");

void CameraHelper::OnFrame() {
  // Without a target the object stays where it was.
  if (!target) return;
  Transform& own = GetTransform();
  const Quaternion rotation = RotationAround(*target, OffsetAngleX, OffsetAngleY);
  const Vector3 eye = target->Position() + kUp * TargetHeight;
  // The side offset goes by the rotation of the frame before.
  own.SetPosition(eye - rotation * kForward * Distance + own.Right() * OffsetPosX);
  // Setting the rotation before the position would let Right() give the new axis, and so change
  // the side offset while the target turns.
  own.SetRotation(rotation);
}

}  // namespace kv

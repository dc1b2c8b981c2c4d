// The numbers behind a transform.
#pragma once

#include "engine/base/math.h"

namespace kv {

struct ObjectPose {
  // The world values are out of date, and then so are those of every descendant.
  bool stale = true;

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1, 1, 1};

  Quaternion worldRotation;
  Vector3 worldScale;
  Matrix4 localToWorld;
};

}  // namespace kv

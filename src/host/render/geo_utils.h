// Geometry on points of the world, whose y is up; horizontal means the XZ plane. All of it is
// single precision, and angles are in degrees, 360 to a full turn.
#pragma once

#include "engine/base/math.h"

namespace kv {

class GeoUtils {
 public:
  // Angles (geo_utils_angles.cpp). The horizontal angle runs from +z, 0, towards +x, 90, and lies
  // between -180 and 180; the vertical one is the elevation above the horizontal plane. A vertical
  // direction has the horizontal angle 90.
  static void ConvertDirectionToAngles(Vector3 direction, float& hAngle, float& vAngle);
  // Of unit length. A vertical angle of exactly 90 or -90 gives straight up or down.
  static Vector3 ConvertAnglesToDirection(float hAngle, float vAngle);

  // The primitives that decide the degenerate cases (geo_utils_vectors.cpp).
  // In degrees, 0 to 180, between the directions of a and b; a zero vector has none, and gives 90.
  static float VectorAngle(Vector3 a, Vector3 b);
  static float Sign(float x) { return x >= 0 ? 1.0F : -1.0F; }  // zero counts as positive
};

}  // namespace kv

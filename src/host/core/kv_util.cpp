/*
 * Registers the script utility's type and takes vectors and colours apart into the float outputs
 * of the getters in its other source files.
 */
#include "host/core/kv_util.h"

#include "engine/base/describe.h"

namespace kv {

const Type KvUtil::kType = Describe<KvUtil>("KvUtil");

void KvUtil::Split(Vector2 v, float& x, float& y) {
  x = v.x;
  y = v.y;
}

void KvUtil::Split(Vector3 v, float& x, float& y, float& z) {
  x = v.x;
  y = v.y;
  z = v.z;
}

void KvUtil::Split(Color color, float& r, float& g, float& b, float& a) {
  r = color.r;
  g = color.g;
  b = color.b;
  a = color.a;
}

}  // namespace kv

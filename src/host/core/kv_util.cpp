#include "host/core/kv_util.h"

#include "engine/base/describe.h"

namespace kv {

const Type KvUtil::kType = Describe<KvUtil>("KvUtil");

void KvUtil::Split(Vector3 v, float& x, float& y, float& z) {
  x = v.x;
  y = v.y;
  z = v.z;
}

}  // namespace kv

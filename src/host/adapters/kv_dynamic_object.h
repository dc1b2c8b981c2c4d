// A text that can stand wherever an engine object is expected.
#pragma once

#include <string>

#include "engine/base/object.h"

namespace kv {

class KvDynamicObject : public Object {
  KV_TYPE(Object)

 public:
  std::string bytes;
};

}  // namespace kv

// The base of assets that are nothing but stored fields, read from an ".asset" file.
#pragma once

#include "engine/base/object.h"

namespace kv {

class DataAsset : public Object {
  KV_TYPE(Object)
};

}  // namespace kv

// The device's name, and its notch, of which nothing is known.
#pragma once

#include <optional>
#include <string>

#include "engine/base/type.h"

namespace kv {

class KwDeviceUtil : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // The model, as KvCallSelfAndroid has it.
  static std::optional<std::string> GetDeivceName();
  static std::string GetAndroidNotchInfo() { return {}; }
  static std::string GetIOSNotchInfo() { return {}; }
};

}  // namespace kv

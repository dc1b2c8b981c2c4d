#include "host/platform/kw_device_util.h"

#include "engine/base/describe.h"
#include "host/platform/kv_call_self_android.h"

namespace kv {

const Type KwDeviceUtil::kType = Describe<KwDeviceUtil>("KwDeviceUtil");

std::optional<std::string> KwDeviceUtil::GetDeivceName() {
  return KvCallSelfAndroid::GetSystemModel();
}

}  // namespace kv

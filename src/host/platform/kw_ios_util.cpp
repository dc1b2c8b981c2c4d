#include "host/platform/kw_ios_util.h"

#include "engine/base/describe.h"
#include "engine/base/log.h"

namespace kv {

const Type KwIOSUtil::kType = Describe<KwIOSUtil>("KwIOSUtil");

KwIOSUtil* KwIOSUtil::Instance() {
  if (!instance) Log::Error("KwIOSUtil Instance Is Null!!!");
  return instance.Get();
}

}  // namespace kv

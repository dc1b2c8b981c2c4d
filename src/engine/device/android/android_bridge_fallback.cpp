// What a build answers when it has no bridge to the Android side: every use of the bridge fails
// as a missing class does. A build with a bridge defines Get itself, which takes precedence.
#include "engine/device/android/android_bridge.h"

namespace kv {

[[gnu::weak]] AndroidBridge& AndroidBridge::Get() {
  throw AndroidException(ErrorKind::NotFound, "this build has no bridge to the Android side");
}

}  // namespace kv

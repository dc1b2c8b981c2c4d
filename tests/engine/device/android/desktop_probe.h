// The desktop's counterpart of the Java classes in java/kvtest, so that one table of cases runs
// on both bridges.
#pragma once

#include "engine/device/android/desktop_classes.h"

namespace kv {

DesktopClasses DesktopProbeClasses();

}  // namespace kv

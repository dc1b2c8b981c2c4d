// The classes that the desktop bridge answers for, made by the files desktop_*.cpp.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/device/android/desktop_class.h"
#include "engine/device/android/task_thread.h"

namespace kv {

using DesktopClasses = std::vector<std::shared_ptr<DesktopClass>>;

// kvhost.Player with the activity, its package manager and package information.
DesktopClasses DesktopPlayerClasses(TaskThread& uiThread);
// com.android.callandroid.CallMethod: system facts and copies out of the package folder.
DesktopClasses DesktopCallMethodClasses();
// com.quillmoor.util.KvCSReceiver, which has only the splash to hide.
DesktopClasses DesktopSplashClasses();
// com.quillmoor.umengpush.UMPushSDK and its listener interfaces, answering on the push thread.
DesktopClasses DesktopPushClasses(TaskThread& pushThread);

// Calls a method of an object of a desktop class, as the bridge's Call does.
AndroidValue CallDesktopObject(const AndroidRef& object, std::string_view method,
                               std::span<const AndroidValue> args);

}  // namespace kv

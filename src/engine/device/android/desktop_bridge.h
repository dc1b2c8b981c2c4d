// The desktop's own bridge, used unless another is installed. It answers for the Android classes
// that the game calls, from what this machine has: the activity and its package, system facts,
// copies out of the game's package/ folder, the clipboard, and a local store of push tags. Any
// other class or method fails as a missing one fails through JNI.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/device/android/android_bridge.h"
#include "engine/device/android/desktop_class.h"
#include "engine/device/android/task_thread.h"

namespace kv {

// The package and data folders and the version are those of Application, read at each call. The
// objects that a bridge hands out are good for as long as it lives.
class DesktopAndroidBridge : public AndroidBridge {
 public:
  DesktopAndroidBridge();
  ~DesktopAndroidBridge() override;

  // Makes a class known, or replaces the one of its name: for a test to stand in for a plug-in.
  void AddClass(std::shared_ptr<DesktopClass> type);

  AndroidRef FindClass(std::string_view name) override;
  AndroidValue CallStatic(const AndroidRef& javaClass, std::string_view method,
                          std::span<const AndroidValue> args) override;
  AndroidValue Call(const AndroidRef& object, std::string_view method,
                    std::span<const AndroidValue> args) override;
  AndroidValue GetStaticField(const AndroidRef& javaClass, std::string_view name) override;
  AndroidValue GetField(const AndroidRef& object, std::string_view name) override;
  AndroidRef NewProxy(std::string_view interfaceName, AndroidProxyHandler handler) override;
  AndroidRef NewRunnable(std::function<void()> action) override;

 private:
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<DesktopClass>, std::less<>> classes_;
  std::shared_ptr<DesktopClass> runnableClass_;
  // After the classes, so that they stop before what their tasks call goes.
  TaskThread uiThread_;    // the activity's, for runOnUiThread
  TaskThread pushThread_;  // on which the push store answers its listeners
};

}  // namespace kv

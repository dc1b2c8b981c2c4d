#include "engine/device/android/android_bridge.h"

#include <atomic>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/device/android/desktop_bridge.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

// Never destroyed, as a bridge's threads may still answer while the program ends.
std::atomic<AndroidBridge*> installed = nullptr;

}  // namespace

AndroidBridge& AndroidBridge::Get() {
  if (AndroidBridge* bridge = installed.load(std::memory_order_acquire)) return *bridge;
  static auto& desktop = *new DesktopAndroidBridge;
  return desktop;
}

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
  delete installed.exchange(bridge.release(), std::memory_order_acq_rel);
}

void SendAndroidMessage(std::string objectName, std::string method, std::string text) {
  MainThread::Post(
      [objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        SceneObject* object = SceneObject::Find(objectName);
        if (object && !object->SendMessage(method, text)) {
          Log::Warning("No component of {} takes the message {}", objectName, method);
        }
      });
}

}  // namespace kv

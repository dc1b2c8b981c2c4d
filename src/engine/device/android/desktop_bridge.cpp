#include "engine/device/android/desktop_bridge.h"

#include <fmt/core.h>

#include <utility>

#include "engine/device/android/desktop_classes.h"
#include "engine/device/android/main_thread_owned.h"

namespace kv {
namespace {

constexpr std::string_view kRunnable = "java.lang.Runnable";

// An object that NewRunnable made.
class RunnableObject : public DesktopObject {
 public:
  RunnableObject(std::shared_ptr<const DesktopClass> type, std::function<void()> action)
      : DesktopObject(std::move(type)), action_(OwnedByMainThread(std::move(action))) {}

  void Run() const { (*action_)(); }

 private:
  std::shared_ptr<std::function<void()>> action_;
};

const DesktopClass& ClassOf(const AndroidRef& javaClass, std::string_view what) {
  if (!javaClass) throw NullObject(fmt::format("cannot {} of a null class", what));
  if (const auto* type = dynamic_cast<const DesktopClass*>(javaClass.get())) return *type;
  throw AndroidException(ErrorKind::InvalidCast, "java.lang.ClassCastException: not a class");
}

DesktopObject& ObjectOf(const AndroidRef& object, std::string_view what) {
  if (!object) throw NullObject(fmt::format("cannot {} of a null object", what));
  if (auto* instance = dynamic_cast<DesktopObject*>(object.get())) return *instance;
  throw AndroidException(ErrorKind::InvalidCast,
                         "java.lang.ClassCastException: not an object of the desktop bridge");
}

}  // namespace

DesktopAndroidBridge::DesktopAndroidBridge()
    : runnableClass_(std::make_shared<DesktopClass>(
          "kvhost.NativeRunnable", std::vector<std::string>{std::string(kRunnable)})) {
  runnableClass_->Method("run", {}, [](DesktopObject* self, auto) -> AndroidValue {
    static_cast<RunnableObject*>(self)->Run();
    return {};
  });
  AddClass(std::make_shared<DesktopClass>(std::string(kRunnable)));
  AddClass(runnableClass_);
  for (auto families : {DesktopPlayerClasses(uiThread_), DesktopCallMethodClasses(),
                        DesktopSplashClasses(), DesktopPushClasses(pushThread_)}) {
    for (auto& type : families) AddClass(std::move(type));
  }
}

DesktopAndroidBridge::~DesktopAndroidBridge() = default;

void DesktopAndroidBridge::AddClass(std::shared_ptr<DesktopClass> type) {
  const std::lock_guard lock(mutex_);
  std::string name = type->Name();
  classes_.insert_or_assign(std::move(name), std::move(type));
}

AndroidRef DesktopAndroidBridge::FindClass(std::string_view name) {
  const std::lock_guard lock(mutex_);
  const auto found = classes_.find(name);
  if (found == classes_.end()) throw NoSuchClass(name);
  return found->second;
}

AndroidValue DesktopAndroidBridge::CallStatic(const AndroidRef& javaClass, std::string_view method,
                                              std::span<const AndroidValue> args) {
  return ClassOf(javaClass, fmt::format("call {}", method)).CallStatic(method, args);
}

AndroidValue DesktopAndroidBridge::Call(const AndroidRef& object, std::string_view method,
                                        std::span<const AndroidValue> args) {
  return CallDesktopObject(object, method, args);
}

AndroidValue DesktopAndroidBridge::GetStaticField(const AndroidRef& javaClass,
                                                  std::string_view name) {
  return ClassOf(javaClass, fmt::format("read {}", name)).GetStaticField(name);
}

AndroidValue DesktopAndroidBridge::GetField(const AndroidRef& object, std::string_view name) {
  return ObjectOf(object, fmt::format("read {}", name)).GetField(name);
}

AndroidRef DesktopAndroidBridge::NewProxy(std::string_view interfaceName,
                                          AndroidProxyHandler handler) {
  FindClass(interfaceName);  // as Java, which cannot implement what it cannot find
  auto type = std::make_shared<DesktopClass>(
      fmt::format("kvhost.Proxy({})", interfaceName),
      std::vector<std::string>{std::string(interfaceName), "java.lang.reflect.Proxy"});
  type->AnyMethod([handler = OwnedByMainThread(std::move(handler))](
                      std::string_view method, std::span<const AndroidValue> args) {
    return (*handler)(method, args);
  });
  return std::make_shared<DesktopObject>(std::move(type));
}

AndroidRef DesktopAndroidBridge::NewRunnable(std::function<void()> action) {
  return std::make_shared<RunnableObject>(runnableClass_, std::move(action));
}

AndroidValue CallDesktopObject(const AndroidRef& object, std::string_view method,
                               std::span<const AndroidValue> args) {
  DesktopObject& self = ObjectOf(object, fmt::format("call {}", method));
  return self.Class().Call(self, method, args);
}

}  // namespace kv

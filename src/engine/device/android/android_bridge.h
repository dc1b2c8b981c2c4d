// The narrow road to the Android side: bind a class, call its methods by name with values, read its
// fields, make interface proxies and runnables, and take the messages that it sends to scene
// objects. On a phone that is JNI; on a desktop either a JVM loaded on demand or the desktop's own
// answers, which serve what this machine can.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace kv {

// A class or an object held on the Android side; dropping the last reference releases it there.
class AndroidObject {
 public:
  AndroidObject() = default;
  AndroidObject(const AndroidObject&) = delete;
  AndroidObject& operator=(const AndroidObject&) = delete;
  virtual ~AndroidObject() = default;
};

using AndroidRef = std::shared_ptr<AndroidObject>;

// What crosses the bridge, as Java has it: null, boolean, int, long, float, double, String, byte[],
// String[] and any other object. Texts are UTF-8 on this side.
using AndroidValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                 std::vector<std::uint8_t>, std::vector<std::string>, AndroidRef>;

// An exception thrown on the Android side, or a class, method or field that is not there
// (ErrorKind::NotFound). The message is the Android side's own; the trace may be empty.
class AndroidException : public Error {
 public:
  AndroidException(ErrorKind kind, const std::string& message, std::string stackTrace = {})
      : Error(kind, message), stackTrace_(std::move(stackTrace)) {}

  const std::string& StackTrace() const { return stackTrace_; }

 private:
  std::string stackTrace_;
};

// Called on whichever thread the Android side calls the proxy on; what it returns is the result of
// the interface method (null for void).
using AndroidProxyHandler =
    std::function<AndroidValue(std::string_view method, std::span<const AndroidValue> args)>;

class AndroidBridge {
 public:
  // The engine's player class. Its static field "currentActivity" holds the current activity.
  static constexpr std::string_view kPlayerClass = "kvhost.Player";

  // The bridge in use: the one last installed, else the desktop's own.
  static AndroidBridge& Get();
  static void Install(std::unique_ptr<AndroidBridge> bridge);

  AndroidBridge() = default;
  AndroidBridge(const AndroidBridge&) = delete;
  AndroidBridge& operator=(const AndroidBridge&) = delete;
  virtual ~AndroidBridge() = default;

  // Every call below throws AndroidException for what the Android side refuses or throws.
  //
  // A method is chosen by its name and the number and values of the arguments: a number fits a
  // numeric parameter that holds it exactly (a double 3 fits an int; 3.5 does not), a text fits a
  // String, null fits any object, and among several that fit the one needing the fewest
  // conversions wins. A void method answers null.

  // "com.example.Name", dots and all.
  virtual AndroidRef FindClass(std::string_view name) = 0;
  virtual AndroidValue CallStatic(const AndroidRef& javaClass, std::string_view method,
                                  std::span<const AndroidValue> args) = 0;
  virtual AndroidValue Call(const AndroidRef& object, std::string_view method,
                            std::span<const AndroidValue> args) = 0;
  virtual AndroidValue GetStaticField(const AndroidRef& javaClass, std::string_view name) = 0;
  virtual AndroidValue GetField(const AndroidRef& object, std::string_view name) = 0;

  // An object that implements the named interface by calling the handler.
  virtual AndroidRef NewProxy(std::string_view interfaceName, AndroidProxyHandler handler) = 0;
  // A java.lang.Runnable whose run() calls the action, on the thread that runs it.
  virtual AndroidRef NewRunnable(std::function<void()> action) = 0;
};

// A message from the Android side for the named method of the components of the named scene
// object. Safe from any thread: it is delivered on the main thread, between frames, through
// SceneObject::SendMessage, and dropped when no such object exists then.
void SendAndroidMessage(std::string objectName, std::string method, std::string text);

}  // namespace kv

// An Android side that a test scripts: it records every call and answers as it was told. A class,
// method or field that it was not told of is missing, as it would be on a phone.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/device/android/android_bridge.h"

namespace kv {

class FakeAndroid final : public AndroidBridge {
 public:
  struct CallRecord {
    std::string target;  // the class's name, or the name given to the object
    std::string method;
    std::vector<AndroidValue> args;
    std::thread::id thread;
  };
  using Answer = std::function<AndroidValue(std::span<const AndroidValue> args)>;

  static constexpr std::string_view kActivity = "activity";

  // Puts a new one in the place of the bridge in use. It stays until the test's process ends.
  static FakeAndroid& Install();

  // Telling of a method or field of a target that is no object makes that class exist.
  void On(std::string_view target, std::string_view method, Answer answer);
  void Return(std::string_view target, std::string_view method, AndroidValue value);
  // An exception of the Android side, with a stack trace.
  void Throw(std::string_view target, std::string_view method, std::string message);
  void Field(std::string_view target, std::string_view name, AndroidValue value);
  // An object whose methods and fields are told under its name.
  AndroidRef Object(std::string name);
  // The player class, whose field "currentActivity" holds the object kActivity.
  AndroidRef Activity();

  std::vector<CallRecord> Calls() const;
  std::vector<CallRecord> CallsOf(std::string_view method) const;
  // How often the class was bound.
  int Bindings(std::string_view name) const;

  // What the host made: a proxy answers as its handler does, and a runnable runs its action, on the
  // calling thread.
  static std::string InterfaceOf(const AndroidValue& proxy);
  static AndroidValue Invoke(const AndroidValue& proxy, std::string_view method,
                             std::vector<AndroidValue> args);
  static void Run(const AndroidValue& runnable);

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
  AndroidValue Answered(const AndroidRef& target, std::string_view method,
                        std::span<const AndroidValue> args);
  AndroidValue FieldOf(const AndroidRef& target, std::string_view name);
  void Tell(std::string_view target);

  mutable std::mutex mutex_;
  // Shared, so that an answer with a state of its own keeps it while it runs unlocked.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Answer>> answers_;
  std::map<std::pair<std::string, std::string>, AndroidValue> fields_;
  std::set<std::string, std::less<>> classes_;
  std::set<std::string, std::less<>> objects_;
  std::map<std::string, int, std::less<>> bindings_;
  std::vector<CallRecord> calls_;
};

}  // namespace kv

// The bridge through JNI to a Java virtual machine, as on a phone. On the desktop the machine is
// loaded from libjvm at the first call, found through JAVA_HOME, else the `java` on the PATH,
// else the JDK that the build used. Nothing of it is loaded before then.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/android/android_bridge.h"

// JNI's own, kept out of this header.
struct JNIEnv_;
class _jclass;

namespace kv {

struct JvmSettings {
  std::string classPath;                  // where the plug-in classes are, as java's -cp takes it
  std::vector<std::string> options = {};  // for the machine, such as "-Xcheck:jni"
};

class JniClass;

// The engine's own Java classes (kvhost.Player and the support of proxies and runnables) are
// built into the program, and defined in the machine when it starts. One machine serves the
// whole process: a second bridge takes the machine of the first, with its class path.
class JniAndroidBridge : public AndroidBridge {
 public:
  explicit JniAndroidBridge(JvmSettings settings);
  ~JniAndroidBridge() override;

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
  JNIEnv_& Env();
  // The class that a class object is, or that an object is of, from those already looked into.
  std::shared_ptr<JniClass> ClassOf(JNIEnv_& env, const AndroidRef& ref, bool isClass,
                                    std::string_view what);
  std::shared_ptr<JniClass> Known(JNIEnv_& env, _jclass* localClass);
  AndroidValue Invoke(const AndroidRef& ref, bool isStatic, std::string_view method,
                      std::span<const AndroidValue> args);
  AndroidValue ReadField(const AndroidRef& ref, bool isStatic, std::string_view name);

  JvmSettings settings_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<JniClass>, std::less<>> classes_;
};

}  // namespace kv

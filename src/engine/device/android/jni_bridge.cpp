#include "engine/device/android/jni_bridge.h"

#include <fmt/core.h>

#include <utility>

#include "engine/device/android/jni_support.h"

namespace kv {
namespace {

// Room for the references of a call: its arguments and what it makes of them.
int FrameFor(std::span<const AndroidValue> args) { return 16 + 2 * static_cast<int>(args.size()); }

const JniObject& Held(const AndroidRef& ref, std::string_view what) {
  if (!ref) throw NullObject(fmt::format("cannot {} of a null object", what));
  if (const auto* held = dynamic_cast<const JniObject*>(ref.get())) return *held;
  throw AndroidException(ErrorKind::InvalidCast,
                         "java.lang.ClassCastException: an object of another bridge");
}

AndroidValue CallFor(JNIEnv& env, const JniMethod& method, jclass type, jobject self,
                     const jvalue* values) {
  const jmethodID id = method.id;
  AndroidValue result;
  if (method.isStatic) {
    switch (method.result) {
      case 'V': env.CallStaticVoidMethodA(type, id, values); break;
      case 'Z': result = env.CallStaticBooleanMethodA(type, id, values) == JNI_TRUE; break;
      case 'B': result = std::int32_t{env.CallStaticByteMethodA(type, id, values)}; break;
      case 'C': result = std::int32_t{env.CallStaticCharMethodA(type, id, values)}; break;
      case 'S': result = std::int32_t{env.CallStaticShortMethodA(type, id, values)}; break;
      case 'I': result = std::int32_t{env.CallStaticIntMethodA(type, id, values)}; break;
      case 'J': result = std::int64_t{env.CallStaticLongMethodA(type, id, values)}; break;
      case 'F': result = env.CallStaticFloatMethodA(type, id, values); break;
      case 'D': result = env.CallStaticDoubleMethodA(type, id, values); break;
      default: {
        const jobject object = env.CallStaticObjectMethodA(type, id, values);
        ThrowIfPending(env);
        return FromJavaObject(env, object);
      }
    }
  } else {
    switch (method.result) {
      case 'V': env.CallVoidMethodA(self, id, values); break;
      case 'Z': result = env.CallBooleanMethodA(self, id, values) == JNI_TRUE; break;
      case 'B': result = std::int32_t{env.CallByteMethodA(self, id, values)}; break;
      case 'C': result = std::int32_t{env.CallCharMethodA(self, id, values)}; break;
      case 'S': result = std::int32_t{env.CallShortMethodA(self, id, values)}; break;
      case 'I': result = std::int32_t{env.CallIntMethodA(self, id, values)}; break;
      case 'J': result = std::int64_t{env.CallLongMethodA(self, id, values)}; break;
      case 'F': result = env.CallFloatMethodA(self, id, values); break;
      case 'D': result = env.CallDoubleMethodA(self, id, values); break;
      default: {
        const jobject object = env.CallObjectMethodA(self, id, values);
        ThrowIfPending(env);
        return FromJavaObject(env, object);
      }
    }
  }
  ThrowIfPending(env);
  return result;
}

AndroidValue Read(JNIEnv& env, const JniField& field, jclass type, jobject self) {
  const jfieldID id = field.id;
  AndroidValue value;
  if (field.isStatic) {
    switch (field.type) {
      case 'Z': value = env.GetStaticBooleanField(type, id) == JNI_TRUE; break;
      case 'B': value = std::int32_t{env.GetStaticByteField(type, id)}; break;
      case 'C': value = std::int32_t{env.GetStaticCharField(type, id)}; break;
      case 'S': value = std::int32_t{env.GetStaticShortField(type, id)}; break;
      case 'I': value = std::int32_t{env.GetStaticIntField(type, id)}; break;
      case 'J': value = std::int64_t{env.GetStaticLongField(type, id)}; break;
      case 'F': value = env.GetStaticFloatField(type, id); break;
      case 'D': value = env.GetStaticDoubleField(type, id); break;
      default: value = FromJavaObject(env, env.GetStaticObjectField(type, id));
    }
  } else {
    switch (field.type) {
      case 'Z': value = env.GetBooleanField(self, id) == JNI_TRUE; break;
      case 'B': value = std::int32_t{env.GetByteField(self, id)}; break;
      case 'C': value = std::int32_t{env.GetCharField(self, id)}; break;
      case 'S': value = std::int32_t{env.GetShortField(self, id)}; break;
      case 'I': value = std::int32_t{env.GetIntField(self, id)}; break;
      case 'J': value = std::int64_t{env.GetLongField(self, id)}; break;
      case 'F': value = env.GetFloatField(self, id); break;
      case 'D': value = env.GetDoubleField(self, id); break;
      default: value = FromJavaObject(env, env.GetObjectField(self, id));
    }
  }
  ThrowIfPending(env);
  return value;
}

}  // namespace

JniAndroidBridge::JniAndroidBridge(JvmSettings settings) : settings_(std::move(settings)) {}

JniAndroidBridge::~JniAndroidBridge() = default;

JNIEnv& JniAndroidBridge::Env() { return Jvm::Env(settings_); }

std::shared_ptr<JniClass> JniAndroidBridge::Known(JNIEnv& env, jclass localClass) {
  auto name = static_cast<jstring>(env.CallObjectMethod(localClass, Jvm::Basics().getName));
  ThrowIfPending(env);
  std::string key = FromJavaString(env, name);
  env.DeleteLocalRef(name);
  const std::lock_guard lock(mutex_);
  auto found = classes_.find(key);
  if (found == classes_.end()) {
    found = classes_.emplace(std::move(key), std::make_shared<JniClass>(env, localClass)).first;
  }
  return found->second;
}

std::shared_ptr<JniClass> JniAndroidBridge::ClassOf(JNIEnv& env, const AndroidRef& ref,
                                                    bool isClass, std::string_view what) {
  const JniObject& held = Held(ref, what);
  if (!isClass) return Known(env, env.GetObjectClass(held.Get()));
  if (auto type = std::dynamic_pointer_cast<JniClass>(ref)) return type;
  if (env.IsInstanceOf(held.Get(), Jvm::Basics().classType)) {
    return Known(env, static_cast<jclass>(held.Get()));
  }
  throw AndroidException(ErrorKind::InvalidCast, "java.lang.ClassCastException: not a class");
}

AndroidRef JniAndroidBridge::FindClass(std::string_view name) {
  JNIEnv& env = Env();
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = classes_.find(name); found != classes_.end()) return found->second;
  }
  const LocalFrame frame(env, 8);
  const JavaBasics& b = Jvm::Basics();
  const jobject loader = env.CallStaticObjectMethod(b.classLoader, b.systemClassLoader);
  ThrowIfPending(env);
  const jobject type =
      env.CallStaticObjectMethod(b.classType, b.forName, ToJavaString(env, name), JNI_TRUE, loader);
  ThrowIfPending(env, /*lookup=*/true);
  return Known(env, static_cast<jclass>(type));
}

AndroidValue JniAndroidBridge::Invoke(const AndroidRef& ref, bool isStatic, std::string_view method,
                                      std::span<const AndroidValue> args) {
  JNIEnv& env = Env();
  const LocalFrame frame(env, FrameFor(args));
  const std::shared_ptr<JniClass> type =
      ClassOf(env, ref, isStatic, fmt::format("call {}", method));

  // An instance call may also reach a static method, as in Java.
  std::vector<const JniMethod*> candidates;
  std::vector<ParameterTypes> shapes;
  for (const JniMethod& candidate : type->Methods(env, method)) {
    if (isStatic && !candidate.isStatic) continue;
    candidates.push_back(&candidate);
    shapes.push_back(candidate.parameters);
  }
  const auto chosen =
      ChooseMethod(shapes, args, [&](const AndroidRef& object, std::size_t m, std::size_t p) {
        const auto* held = dynamic_cast<const JniObject*>(object.get());
        const auto parameter = static_cast<jclass>(candidates[m]->parameterClasses[p]->Get());
        return held && env.IsInstanceOf(held->Get(), parameter) == JNI_TRUE;
      });
  if (!chosen) throw NoSuchMethod(type->Name(), method, args, isStatic);

  const JniMethod& target = *candidates[*chosen];
  std::vector<jvalue> values;
  for (std::size_t i = 0; i < args.size(); ++i) {
    values.push_back(ToJavaArgument(env, args[i], target.parameters[i]));
  }
  const jobject self = isStatic ? nullptr : Held(ref, "call").Get();
  return CallFor(env, target, type->Get(), self, values.data());
}

AndroidValue JniAndroidBridge::ReadField(const AndroidRef& ref, bool isStatic,
                                         std::string_view name) {
  JNIEnv& env = Env();
  const LocalFrame frame(env, 8);
  const std::shared_ptr<JniClass> type = ClassOf(env, ref, isStatic, fmt::format("read {}", name));
  const std::optional<JniField> field = type->Field(env, name);
  if (!field || (isStatic && !field->isStatic)) throw NoSuchField(type->Name(), name, isStatic);
  return Read(env, *field, type->Get(), isStatic ? nullptr : Held(ref, "read").Get());
}

AndroidValue JniAndroidBridge::CallStatic(const AndroidRef& javaClass, std::string_view method,
                                          std::span<const AndroidValue> args) {
  return Invoke(javaClass, /*isStatic=*/true, method, args);
}

AndroidValue JniAndroidBridge::Call(const AndroidRef& object, std::string_view method,
                                    std::span<const AndroidValue> args) {
  return Invoke(object, /*isStatic=*/false, method, args);
}

AndroidValue JniAndroidBridge::GetStaticField(const AndroidRef& javaClass, std::string_view name) {
  return ReadField(javaClass, /*isStatic=*/true, name);
}

AndroidValue JniAndroidBridge::GetField(const AndroidRef& object, std::string_view name) {
  return ReadField(object, /*isStatic=*/false, name);
}

AndroidRef JniAndroidBridge::NewProxy(std::string_view interfaceName, AndroidProxyHandler handler) {
  JNIEnv& env = Env();
  const LocalFrame frame(env, 8);
  const JavaBasics& b = Jvm::Basics();
  const jobject type = env.CallStaticObjectMethod(b.proxyHandler, b.interfaceNamed,
                                                  ToJavaString(env, interfaceName));
  ThrowIfPending(env, /*lookup=*/true);
  // From here on Java releases the handler, when it collects the proxy.
  const jobject proxy = env.CallStaticObjectMethod(b.proxyHandler, b.newProxy, type,
                                                   HoldProxyHandler(std::move(handler)));
  ThrowIfPending(env);
  return std::make_shared<JniObject>(env, proxy);
}

AndroidRef JniAndroidBridge::NewRunnable(std::function<void()> action) {
  JNIEnv& env = Env();
  const LocalFrame frame(env, 4);
  const JavaBasics& b = Jvm::Basics();
  const jobject runnable =
      env.NewObject(b.nativeRunnable, b.newRunnable, HoldAction(std::move(action)));
  ThrowIfPending(env);
  return std::make_shared<JniObject>(env, runnable);
}

}  // namespace kv

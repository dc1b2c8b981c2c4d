// The native methods of the engine's Java classes: what Java calls back into.
#include <exception>
#include <mutex>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "engine/device/android/jni_support.h"
#include "engine/device/android/main_thread_owned.h"

namespace kv {
namespace {

// What a Java object holds for the engine, by a handle that NativeHandle.release frees.
struct Held {
  virtual ~Held() = default;
};

struct HeldHandler : Held {
  std::shared_ptr<AndroidProxyHandler> handler;
};

struct HeldAction : Held {
  std::shared_ptr<std::function<void()>> action;
};

// Every handle that Java holds, so that what it holds stays in sight of the leak check until Java
// lets go. Never destroyed: Java may release a handle while the program ends.
struct Holdings {
  std::mutex mutex;
  std::unordered_set<Held*> held;
};

Holdings& TheHoldings() {
  static auto& holdings = *new Holdings;
  return holdings;
}

jlong Hold(Held* held) {
  const std::lock_guard lock(TheHoldings().mutex);
  TheHoldings().held.insert(held);
  return reinterpret_cast<jlong>(held);
}

template <class T>
T& From(jlong handle) {
  return static_cast<T&>(*reinterpret_cast<Held*>(handle));
}

// No C++ exception may pass into Java's frames: it becomes a RuntimeException there.
template <class Step>
auto AsJava(JNIEnv* env, Step step) -> decltype(step()) {
  try {
    return step();
  } catch (const std::exception& error) {
    if (!env->ExceptionCheck()) env->ThrowNew(Jvm::Basics().runtimeException, error.what());
    if constexpr (!std::is_void_v<decltype(step())>) return {};
  }
}

void SendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
  AsJava(env, [&] {
    SendAndroidMessage(FromJavaString(*env, object), FromJavaString(*env, method),
                       FromJavaString(*env, text));
  });
}

void Release(JNIEnv*, jclass, jlong handle) {
  auto* held = reinterpret_cast<Held*>(handle);
  {
    const std::lock_guard lock(TheHoldings().mutex);
    TheHoldings().held.erase(held);
  }
  delete held;
}

void Run(JNIEnv* env, jclass, jlong handle) {
  AsJava(env, [&] { (*From<HeldAction>(handle).action)(); });
}

jobject Invoke(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
  return AsJava(env, [&]() -> jobject {
    std::vector<AndroidValue> values(static_cast<std::size_t>(env->GetArrayLength(args)));
    for (std::size_t i = 0; i < values.size(); ++i) {
      const jobject arg = env->GetObjectArrayElement(args, static_cast<jsize>(i));
      values[i] = FromJavaObject(*env, arg);
      env->DeleteLocalRef(arg);
    }
    const AndroidValue result =
        (*From<HeldHandler>(handle).handler)(FromJavaString(*env, method), values);
    return ToJavaObject(*env, result);
  });
}

void Register(JNIEnv& env, jclass type, std::initializer_list<JNINativeMethod> methods) {
  env.RegisterNatives(type, methods.begin(), static_cast<jint>(methods.size()));
  ThrowIfPending(env);
}

}  // namespace

jlong HoldProxyHandler(AndroidProxyHandler handler) {
  auto* held = new HeldHandler;
  held->handler = OwnedByMainThread(std::move(handler));
  return Hold(held);
}

jlong HoldAction(std::function<void()> action) {
  auto* held = new HeldAction;
  held->action = OwnedByMainThread(std::move(action));
  return Hold(held);
}

void RegisterJavaNatives(JNIEnv& env, const JavaBasics& basics) {
  const LocalFrame frame(env, 4);
  const jclass player = env.FindClass("kvhost/Player");
  ThrowIfPending(env);
  Register(env, player,
           {{const_cast<char*>("SendMessage"),
             const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
             reinterpret_cast<void*>(&SendMessage)}});
  const jclass handles = env.FindClass("kvhost/NativeHandle");
  ThrowIfPending(env);
  Register(env, handles,
           {{const_cast<char*>("release"), const_cast<char*>("(J)V"),
             reinterpret_cast<void*>(&Release)}});
  Register(env, basics.nativeRunnable,
           {{const_cast<char*>("run"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&Run)}});
  Register(env, basics.proxyHandler,
           {{const_cast<char*>("invoke"),
             const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
             reinterpret_cast<void*>(&Invoke)}});
}

}  // namespace kv

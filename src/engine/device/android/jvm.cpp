// Loads libjvm, starts the one machine of the process, and defines the engine's classes in it.
#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <span>

#include "engine/base/embedded_file.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/device/android/jni_support.h"

namespace kv {

// The engine's Java classes, compiled by the build (see this folder's CMakeLists.txt).
std::span<const EmbeddedFile> JavaSupportClasses();
void RegisterJavaNatives(JNIEnv& env, const JavaBasics& basics);

namespace {

namespace fs = std::filesystem;

using CreateMachine = jint (*)(JavaVM**, void**, void*);
using CreatedMachines = jint (*)(JavaVM**, jsize, jsize*);

JavaVM* machine = nullptr;
JavaBasics basics;
std::once_flag started;

// The JDKs to try, first to last.
std::vector<fs::path> JavaHomes() {
  std::vector<fs::path> homes;
  if (const char* home = std::getenv("JAVA_HOME"); home && *home) homes.emplace_back(home);
  if (const char* path = std::getenv("PATH")) {
    for (std::string_view rest = path; !rest.empty();) {
      const std::size_t colon = std::min(rest.find(':'), rest.size());
      const fs::path java = fs::path(rest.substr(0, colon)) / "java";
      rest.remove_prefix(std::min(colon + 1, rest.size()));
      std::error_code cause;
      const fs::path real = fs::canonical(java, cause);
      if (!cause) {
        homes.push_back(real.parent_path().parent_path());
        break;
      }
    }
  }
  homes.emplace_back(KV_JAVA_HOME);
  return homes;
}

void* LoadLibjvm() {
  std::string tried;
  for (const fs::path& home : JavaHomes()) {
    const fs::path library = home / "lib/server/libjvm.so";
    if (void* loaded = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL)) return loaded;
    tried += (tried.empty() ? "" : ", ") + library.string();
  }
  throw AndroidException(
      ErrorKind::NotSupported,
      fmt::format("there is no Java runtime to load (tried {}): set JAVA_HOME", tried));
}

template <class Function>
Function Symbol(void* library, const char* name) {
  void* address = dlsym(library, name);
  if (!address) {
    throw AndroidException(ErrorKind::NotSupported, fmt::format("libjvm lacks {}", name));
  }
  return reinterpret_cast<Function>(address);
}

// What the machine itself prints, such as the warnings of -Xcheck:jni, goes to the log.
jint JNICALL JavaPrints(FILE*, const char* format, va_list args) {
  std::va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  std::string text(static_cast<std::size_t>(std::max(size, 0)), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  // Never destroyed: the machine may print while the program ends.
  static auto& mutex = *new std::mutex;
  static auto& line = *new std::string;
  const std::lock_guard lock(mutex);
  for (line += text; line.find('\n') != line.npos;) {
    const std::size_t end = line.find('\n');
    if (end > 0) Log::Warning("Java: {}", line.substr(0, end));
    line.erase(0, end + 1);
  }
  return size;
}

JavaVM* CreateJavaMachine(const JvmSettings& settings) {
  void* library = LoadLibjvm();
  JavaVM* existing = nullptr;
  jsize count = 0;
  if (Symbol<CreatedMachines>(library, "JNI_GetCreatedJavaVMs")(&existing, 1, &count) == JNI_OK &&
      count > 0) {
    return existing;
  }
  std::vector<std::string> texts = {"-Djava.class.path=" + settings.classPath,
                                    "-Xrs"};  // the game, not Java, hears Ctrl-C
  texts.insert(texts.end(), settings.options.begin(), settings.options.end());
  std::vector<JavaVMOption> options;
  options.reserve(texts.size() + 1);
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&JavaPrints)});
  JavaVMInitArgs arguments{.version = JNI_VERSION_1_8,
                           .nOptions = static_cast<jint>(options.size()),
                           .options = options.data(),
                           .ignoreUnrecognized = JNI_FALSE};
  JavaVM* created = nullptr;
  void* env = nullptr;
  const jint status =
      Symbol<CreateMachine>(library, "JNI_CreateJavaVM")(&created, &env, &arguments);
  if (status != JNI_OK) {
    throw AndroidException(ErrorKind::NotSupported,
                           fmt::format("the Java machine did not start (error {})", status));
  }
  Log::Info("Java started, with the class path \"{}\"", settings.classPath);
  return created;
}

jclass Global(JNIEnv& env, jclass local) {
  ThrowIfPending(env, /*lookup=*/true);
  auto global = static_cast<jclass>(env.NewGlobalRef(local));
  env.DeleteLocalRef(local);
  return global;
}

jclass Class(JNIEnv& env, const char* name) { return Global(env, env.FindClass(name)); }

jmethodID Method(JNIEnv& env, jclass type, const char* name, const char* signature) {
  jmethodID id = env.GetMethodID(type, name, signature);
  ThrowIfPending(env, /*lookup=*/true);
  return id;
}

jmethodID Static(JNIEnv& env, jclass type, const char* name, const char* signature) {
  jmethodID id = env.GetStaticMethodID(type, name, signature);
  ThrowIfPending(env, /*lookup=*/true);
  return id;
}

// Into the system class loader, which loads the plug-in classes, so that they see ours.
void DefineSupportClasses(JNIEnv& env, jobject loader) {
  for (const EmbeddedFile& file : JavaSupportClasses()) {
    std::string name(file.path.substr(0, file.path.rfind('.')));
    const jclass defined =
        env.DefineClass(name.c_str(), loader, reinterpret_cast<const jbyte*>(file.content.data()),
                        static_cast<jsize>(file.content.size()));
    ThrowIfPending(env);
    env.DeleteLocalRef(defined);
  }
}

void FindBasics(JNIEnv& env) {
  JavaBasics& b = basics;
  b.object = Class(env, "java/lang/Object");
  b.string = Class(env, "java/lang/String");
  b.classType = Class(env, "java/lang/Class");
  b.method = Class(env, "java/lang/reflect/Method");
  b.field = Class(env, "java/lang/reflect/Field");
  b.classLoader = Class(env, "java/lang/ClassLoader");
  b.throwable = Class(env, "java/lang/Throwable");
  b.stackTraceElement = Class(env, "java/lang/StackTraceElement");
  b.boolean = Class(env, "java/lang/Boolean");
  b.integer = Class(env, "java/lang/Integer");
  b.longType = Class(env, "java/lang/Long");
  b.floatType = Class(env, "java/lang/Float");
  b.doubleType = Class(env, "java/lang/Double");
  b.shortType = Class(env, "java/lang/Short");
  b.byteType = Class(env, "java/lang/Byte");
  b.character = Class(env, "java/lang/Character");
  b.number = Class(env, "java/lang/Number");
  b.byteArray = Class(env, "[B");
  b.stringArray = Class(env, "[Ljava/lang/String;");
  b.runtimeException = Class(env, "java/lang/RuntimeException");
  b.classNotFound = Class(env, "java/lang/ClassNotFoundException");
  b.noClassDef = Class(env, "java/lang/NoClassDefFoundError");

  b.forName = Static(env, b.classType, "forName",
                     "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
  b.getName = Method(env, b.classType, "getName", "()Ljava/lang/String;");
  b.getTypeName = Method(env, b.classType, "getTypeName", "()Ljava/lang/String;");
  b.getMethods = Method(env, b.classType, "getMethods", "()[Ljava/lang/reflect/Method;");
  b.getDeclaredMethods =
      Method(env, b.classType, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
  b.getSuperclass = Method(env, b.classType, "getSuperclass", "()Ljava/lang/Class;");
  b.getField =
      Method(env, b.classType, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
  b.getDeclaredField =
      Method(env, b.classType, "getDeclaredField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
  b.systemClassLoader =
      Static(env, b.classLoader, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
  b.methodName = Method(env, b.method, "getName", "()Ljava/lang/String;");
  b.parameterTypes = Method(env, b.method, "getParameterTypes", "()[Ljava/lang/Class;");
  b.returnType = Method(env, b.method, "getReturnType", "()Ljava/lang/Class;");
  b.methodModifiers = Method(env, b.method, "getModifiers", "()I");
  b.fieldType = Method(env, b.field, "getType", "()Ljava/lang/Class;");
  b.fieldModifiers = Method(env, b.field, "getModifiers", "()I");
  b.throwableText = Method(env, b.throwable, "toString", "()Ljava/lang/String;");
  b.stackTrace = Method(env, b.throwable, "getStackTrace", "()[Ljava/lang/StackTraceElement;");
  b.frameText = Method(env, b.stackTraceElement, "toString", "()Ljava/lang/String;");
  b.booleanOf = Static(env, b.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
  b.integerOf = Static(env, b.integer, "valueOf", "(I)Ljava/lang/Integer;");
  b.longOf = Static(env, b.longType, "valueOf", "(J)Ljava/lang/Long;");
  b.floatOf = Static(env, b.floatType, "valueOf", "(F)Ljava/lang/Float;");
  b.doubleOf = Static(env, b.doubleType, "valueOf", "(D)Ljava/lang/Double;");
  b.shortOf = Static(env, b.shortType, "valueOf", "(S)Ljava/lang/Short;");
  b.byteOf = Static(env, b.byteType, "valueOf", "(B)Ljava/lang/Byte;");
  b.booleanValue = Method(env, b.boolean, "booleanValue", "()Z");
  b.intValue = Method(env, b.number, "intValue", "()I");
  b.longValue = Method(env, b.number, "longValue", "()J");
  b.floatValue = Method(env, b.number, "floatValue", "()F");
  b.doubleValue = Method(env, b.number, "doubleValue", "()D");
  b.charValue = Method(env, b.character, "charValue", "()C");

  const LocalFrame frame(env, 8);
  const jobject loader = env.CallStaticObjectMethod(b.classLoader, b.systemClassLoader);
  ThrowIfPending(env);
  const jclass player = static_cast<jclass>(env.CallStaticObjectMethod(
      b.classType, b.forName, ToJavaString(env, "kvhost.Player"), JNI_FALSE, loader));
  if (env.ExceptionCheck()) {
    env.ExceptionClear();
    DefineSupportClasses(env, loader);
  } else {
    env.DeleteLocalRef(player);
  }
  b.proxyHandler = Class(env, "kvhost/ProxyHandler");
  b.nativeRunnable = Class(env, "kvhost/NativeRunnable");
  b.interfaceNamed =
      Static(env, b.proxyHandler, "interfaceNamed", "(Ljava/lang/String;)Ljava/lang/Class;");
  b.newProxy = Static(env, b.proxyHandler, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
  b.newRunnable = Method(env, b.nativeRunnable, "<init>", "(J)V");
  RegisterJavaNatives(env, b);
}

// Threads that the bridge attached leave the machine when they end. The main thread stays, so
// that references released as the program ends still find it attached.
struct Attachment {
  bool attached = false;
  ~Attachment() {
    if (attached) machine->DetachCurrentThread();
  }
};

thread_local Attachment attachment;

}  // namespace

JNIEnv& Jvm::Env(const JvmSettings& settings) {
  std::call_once(started, [&] {
    machine = CreateJavaMachine(settings);
    // Starting the machine attached this thread.
    attachment.attached = !MainThread::IsCurrent();
    FindBasics(AttachedEnv());
  });
  return AttachedEnv();
}

JNIEnv& Jvm::AttachedEnv() {
  void* env = nullptr;
  if (machine->GetEnv(&env, JNI_VERSION_1_8) == JNI_EDETACHED) {
    if (machine->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
      throw AndroidException(ErrorKind::InvalidOperation, "cannot attach a thread to Java");
    }
    attachment.attached = !MainThread::IsCurrent();
  }
  return *static_cast<JNIEnv*>(env);
}

const JavaBasics& Jvm::Basics() { return basics; }

}  // namespace kv

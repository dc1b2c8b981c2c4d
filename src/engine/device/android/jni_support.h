// What the JNI bridge's files share: the virtual machine, the classes and methods that it looks
// up once, objects held by global reference, and conversion of values both ways.
#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/android/android_bridge.h"
#include "engine/device/android/jni_bridge.h"
#include "engine/device/android/method_choice.h"

namespace kv {

// The classes and members that the bridge itself uses, found when the machine starts. The class
// references are global, and so good on every thread.
struct JavaBasics {
  jclass object, string, classType, method, field, classLoader, throwable, stackTraceElement;
  jclass boolean, integer, longType, floatType, doubleType, shortType, byteType, character;
  jclass number, byteArray, stringArray, runtimeException, classNotFound, noClassDef;
  jclass proxyHandler, nativeRunnable;

  jmethodID forName, getName, getTypeName, getMethods, getDeclaredMethods, getSuperclass;
  jmethodID getField, getDeclaredField, systemClassLoader;
  jmethodID methodName, parameterTypes, returnType, methodModifiers;
  jmethodID fieldType, fieldModifiers;
  jmethodID throwableText, stackTrace, frameText;
  jmethodID booleanOf, integerOf, longOf, floatOf, doubleOf, shortOf, byteOf;
  jmethodID booleanValue, intValue, longValue, floatValue, doubleValue, charValue;
  jmethodID interfaceNamed, newProxy, newRunnable;
};

class Jvm {
 public:
  // The calling thread's environment. The first call of the process starts the machine with the
  // settings; later ones take the machine that runs, whatever its settings. Throws
  // AndroidException(NotSupported) when no Java runtime can be loaded.
  static JNIEnv& Env(const JvmSettings& settings);
  // For a thread of a machine that runs: attaches the thread when it is not yet.
  static JNIEnv& AttachedEnv();
  static const JavaBasics& Basics();
};

// Frees the local references made while it lives.
class LocalFrame {
 public:
  LocalFrame(JNIEnv& env, int capacity);
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() { env_.PopLocalFrame(nullptr); }

 private:
  JNIEnv& env_;
};

// Throws the pending Java exception, if any, as an AndroidException with Java's text and trace.
// In a lookup, a class that cannot be found counts as ErrorKind::NotFound.
void ThrowIfPending(JNIEnv& env, bool lookup = false);

// Texts cross as UTF-16: the modified UTF-8 of NewStringUTF breaks characters beyond U+FFFF.
jstring ToJavaString(JNIEnv& env, std::string_view text);
std::string FromJavaString(JNIEnv& env, jstring text);

// An object held by a global reference, released when the last AndroidRef goes, on any thread.
class JniObject : public AndroidObject {
 public:
  JniObject(JNIEnv& env, jobject local);
  ~JniObject() override;

  jobject Get() const { return global_; }

 private:
  jobject global_;
};

struct JniMethod {
  jmethodID id = nullptr;
  bool isStatic = false;
  char result = 'V';  // the type's letter in a JNI signature (see TypeLetter)
  ParameterTypes parameters = {};
  std::vector<std::shared_ptr<JniObject>> parameterClasses = {};
};

struct JniField {
  jfieldID id = nullptr;
  bool isStatic = false;
  char type = 'L';  // as JniMethod::result
};

// A class with the methods and fields that reflection finds in it, looked up by name once.
class JniClass : public JniObject {
 public:
  JniClass(JNIEnv& env, jclass local);

  jclass Get() const { return static_cast<jclass>(JniObject::Get()); }
  const std::string& Name() const { return name_; }

  // Its own and inherited ones, public or not, static and not.
  const std::vector<JniMethod>& Methods(JNIEnv& env, std::string_view name);
  std::optional<JniField> Field(JNIEnv& env, std::string_view name);

 private:
  std::vector<JniMethod> FindMethods(JNIEnv& env, std::string_view name) const;

  std::string name_;
  std::mutex mutex_;
  std::map<std::string, std::vector<JniMethod>, std::less<>> methods_;
  std::map<std::string, std::optional<JniField>, std::less<>> fields_;
};

// A parameter's value, once ChooseMethod has found that it fits the type.
jvalue ToJavaArgument(JNIEnv& env, const AndroidValue& value, std::string_view type);
// An object of Java for the value: a number is boxed, as the type asks or else by its own kind.
jobject ToJavaObject(JNIEnv& env, const AndroidValue& value,
                     std::string_view type = "java.lang.Object");
// Boxed numbers and booleans, texts, bytes and arrays of texts become values; other objects refs.
AndroidValue FromJavaObject(JNIEnv& env, jobject object);

// Handles by which the engine's Java proxies and runnables hold what they call. Java releases one
// when it collects the object that holds it.
jlong HoldProxyHandler(AndroidProxyHandler handler);
jlong HoldAction(std::function<void()> action);

// The letter of a type in a JNI signature: 'I' for "int", 'V' for "void", 'L' for any object.
char TypeLetter(std::string_view typeName);

}  // namespace kv

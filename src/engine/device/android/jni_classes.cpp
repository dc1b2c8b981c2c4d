// Objects held across JNI, and what reflection finds in their classes.
#include <algorithm>

#include "engine/device/android/jni_support.h"

namespace kv {
namespace {

constexpr jint kStatic = 0x0008;  // java.lang.reflect.Modifier.STATIC

std::string TypeNameOf(JNIEnv& env, jobject type) {
  auto name = static_cast<jstring>(env.CallObjectMethod(type, Jvm::Basics().getTypeName));
  ThrowIfPending(env);
  return FromJavaString(env, name);
}

}  // namespace

JniObject::JniObject(JNIEnv& env, jobject local) : global_(env.NewGlobalRef(local)) {}

JniObject::~JniObject() {
  if (global_) Jvm::AttachedEnv().DeleteGlobalRef(global_);
}

JniClass::JniClass(JNIEnv& env, jclass local) : JniObject(env, local) {
  const LocalFrame frame(env, 4);
  auto name = static_cast<jstring>(env.CallObjectMethod(local, Jvm::Basics().getName));
  ThrowIfPending(env);
  name_ = FromJavaString(env, name);
}

const std::vector<JniMethod>& JniClass::Methods(JNIEnv& env, std::string_view name) {
  const std::lock_guard lock(mutex_);
  auto found = methods_.find(name);
  if (found == methods_.end()) {
    found = methods_.emplace(std::string(name), FindMethods(env, name)).first;
  }
  return found->second;
}

std::vector<JniMethod> JniClass::FindMethods(JNIEnv& env, std::string_view name) const {
  const JavaBasics& b = Jvm::Basics();
  std::vector<JniMethod> found;
  const auto take = [&](jobjectArray methods) {
    const jsize count = env.GetArrayLength(methods);
    for (jsize i = 0; i < count; ++i) {
      const LocalFrame frame(env, 16);
      const jobject method = env.GetObjectArrayElement(methods, i);
      const auto methodName = static_cast<jstring>(env.CallObjectMethod(method, b.methodName));
      ThrowIfPending(env);
      if (FromJavaString(env, methodName) != name) continue;

      const jint modifiers = env.CallIntMethod(method, b.methodModifiers);
      ThrowIfPending(env);
      JniMethod candidate{.isStatic = (modifiers & kStatic) != 0};
      const auto types = static_cast<jobjectArray>(env.CallObjectMethod(method, b.parameterTypes));
      ThrowIfPending(env);
      for (jsize p = 0; p < env.GetArrayLength(types); ++p) {
        const jobject type = env.GetObjectArrayElement(types, p);
        candidate.parameters.push_back(TypeNameOf(env, type));
        candidate.parameterClasses.push_back(std::make_shared<JniObject>(env, type));
      }
      // A method that a subclass overrides, or one found twice, is already there.
      const bool known = std::ranges::any_of(found, [&](const JniMethod& other) {
        return other.isStatic == candidate.isStatic && other.parameters == candidate.parameters;
      });
      if (known) continue;
      const jobject result = env.CallObjectMethod(method, b.returnType);
      ThrowIfPending(env);
      candidate.result = TypeLetter(TypeNameOf(env, result));
      candidate.id = env.FromReflectedMethod(method);
      found.push_back(std::move(candidate));
    }
  };

  const LocalFrame frame(env, 16);
  // The public ones, those of interfaces included, and then the others, class by class.
  const auto publicOnes = static_cast<jobjectArray>(env.CallObjectMethod(Get(), b.getMethods));
  ThrowIfPending(env);
  take(publicOnes);
  for (jobject type = env.NewLocalRef(Get()); type;) {
    const auto declared =
        static_cast<jobjectArray>(env.CallObjectMethod(type, b.getDeclaredMethods));
    ThrowIfPending(env);
    take(declared);
    env.DeleteLocalRef(declared);
    const jobject super = env.CallObjectMethod(type, b.getSuperclass);
    ThrowIfPending(env);
    env.DeleteLocalRef(type);
    type = super;
  }
  return found;
}

std::optional<JniField> JniClass::Field(JNIEnv& env, std::string_view name) {
  const std::lock_guard lock(mutex_);
  if (const auto known = fields_.find(name); known != fields_.end()) return known->second;

  const JavaBasics& b = Jvm::Basics();
  const LocalFrame frame(env, 16);
  const jstring fieldName = ToJavaString(env, name);
  // A public one, perhaps inherited; else one of the class's own, or of a superclass's.
  const auto lookUp = [&](jobject type, jmethodID how) {
    const jobject field = env.CallObjectMethod(type, how, fieldName);
    if (!env.ExceptionCheck()) return field;
    env.ExceptionClear();  // NoSuchFieldException
    return jobject();
  };
  jobject field = lookUp(Get(), b.getField);
  for (jobject type = Get(); !field && type;) {
    field = lookUp(type, b.getDeclaredField);
    if (!field) {
      type = env.CallObjectMethod(type, b.getSuperclass);
      ThrowIfPending(env);
    }
  }
  std::optional<JniField> found;
  if (field) {
    const jobject type = env.CallObjectMethod(field, b.fieldType);
    ThrowIfPending(env);
    const jint modifiers = env.CallIntMethod(field, b.fieldModifiers);
    ThrowIfPending(env);
    found = JniField{.id = env.FromReflectedField(field),
                     .isStatic = (modifiers & kStatic) != 0,
                     .type = TypeLetter(TypeNameOf(env, type))};
  }
  fields_.emplace(std::string(name), found);
  return found;
}

}  // namespace kv

// Values, texts and exceptions across JNI.
#include <fmt/core.h>

#include <array>
#include <type_traits>

#include "engine/base/unicode.h"
#include "engine/device/android/jni_support.h"

namespace kv {
namespace {

// Java's text for its exception, and the frames of its stack, one a line.
std::pair<std::string, std::string> Describe(JNIEnv& env, jthrowable thrown) {
  const JavaBasics& b = Jvm::Basics();
  auto text = static_cast<jstring>(env.CallObjectMethod(thrown, b.throwableText));
  if (env.ExceptionCheck()) {
    env.ExceptionClear();
    return {"a Java exception that cannot describe itself", {}};
  }
  std::string message = FromJavaString(env, text);
  std::string trace;
  auto frames = static_cast<jobjectArray>(env.CallObjectMethod(thrown, b.stackTrace));
  if (env.ExceptionCheck()) {
    env.ExceptionClear();
    return {message, trace};
  }
  const jsize count = frames ? env.GetArrayLength(frames) : 0;
  for (jsize i = 0; i < count; ++i) {
    const jobject frame = env.GetObjectArrayElement(frames, i);
    auto line = static_cast<jstring>(env.CallObjectMethod(frame, b.frameText));
    if (env.ExceptionCheck()) {
      env.ExceptionClear();
    } else {
      trace += fmt::format("{}at {}", trace.empty() ? "" : "\n", FromJavaString(env, line));
    }
    env.DeleteLocalRef(line);
    env.DeleteLocalRef(frame);
  }
  return {message, trace};
}

jobject Boxed(JNIEnv& env, jclass type, jmethodID valueOf, jvalue value) {
  return env.CallStaticObjectMethodA(type, valueOf, &value);
}

// A number boxed as the type asks, or else as its own kind asks.
jobject BoxedNumber(JNIEnv& env, const AndroidValue& value, std::string_view type) {
  const JavaBasics& b = Jvm::Basics();
  const double d = ToDouble(value);
  const std::int64_t whole = ToInteger(value);
  if (type == "java.lang.Integer")
    return Boxed(env, b.integer, b.integerOf, {.i = static_cast<jint>(whole)});
  if (type == "java.lang.Long") return Boxed(env, b.longType, b.longOf, {.j = whole});
  if (type == "java.lang.Short")
    return Boxed(env, b.shortType, b.shortOf, {.s = static_cast<jshort>(whole)});
  if (type == "java.lang.Byte")
    return Boxed(env, b.byteType, b.byteOf, {.b = static_cast<jbyte>(whole)});
  if (type == "java.lang.Float")
    return Boxed(env, b.floatType, b.floatOf, {.f = static_cast<jfloat>(d)});
  if (type == "java.lang.Double") return Boxed(env, b.doubleType, b.doubleOf, {.d = d});
  if (std::holds_alternative<std::int32_t>(value))
    return Boxed(env, b.integer, b.integerOf, {.i = static_cast<jint>(whole)});
  if (std::holds_alternative<std::int64_t>(value))
    return Boxed(env, b.longType, b.longOf, {.j = whole});
  if (std::holds_alternative<float>(value))
    return Boxed(env, b.floatType, b.floatOf, {.f = static_cast<jfloat>(d)});
  return Boxed(env, b.doubleType, b.doubleOf, {.d = d});
}

}  // namespace

LocalFrame::LocalFrame(JNIEnv& env, int capacity) : env_(env) {
  if (env.PushLocalFrame(capacity) != JNI_OK) {
    env.ExceptionClear();
    throw AndroidException(ErrorKind::InvalidOperation,
                           "java.lang.OutOfMemoryError: no room for local references");
  }
}

void ThrowIfPending(JNIEnv& env, bool lookup) {
  if (!env.ExceptionCheck()) return;
  const jthrowable thrown = env.ExceptionOccurred();
  env.ExceptionClear();
  const JavaBasics& b = Jvm::Basics();
  const bool missing = lookup && (!b.classNotFound || env.IsInstanceOf(thrown, b.classNotFound) ||
                                  env.IsInstanceOf(thrown, b.noClassDef));
  auto [message, trace] =
      b.frameText ? Describe(env, thrown)
                  : std::pair{std::string("a Java exception while Java starts"), std::string()};
  env.DeleteLocalRef(thrown);
  throw AndroidException(missing ? ErrorKind::NotFound : ErrorKind::InvalidOperation, message,
                         std::move(trace));
}

jstring ToJavaString(JNIEnv& env, std::string_view text) {
  const std::u16string units = ToUtf16(text);
  const jstring made =
      env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  ThrowIfPending(env);
  return made;
}

std::string FromJavaString(JNIEnv& env, jstring text) {
  if (!text) return {};
  std::u16string units(static_cast<std::size_t>(env.GetStringLength(text)), u'\0');
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                      reinterpret_cast<jchar*>(units.data()));
  return ToUtf8(units);
}

jvalue ToJavaArgument(JNIEnv& env, const AndroidValue& value, std::string_view type) {
  jvalue converted{};
  switch (TypeLetter(type)) {
    case 'Z': converted.z = static_cast<jboolean>(ToBoolean(value) ? JNI_TRUE : JNI_FALSE); break;
    case 'B': converted.b = static_cast<jbyte>(ToInteger(value)); break;
    case 'C': converted.c = static_cast<jchar>(ToInteger(value)); break;
    case 'S': converted.s = static_cast<jshort>(ToInteger(value)); break;
    case 'I': converted.i = static_cast<jint>(ToInteger(value)); break;
    case 'J': converted.j = ToInteger(value); break;
    case 'F': converted.f = static_cast<jfloat>(ToDouble(value)); break;
    case 'D': converted.d = ToDouble(value); break;
    default: converted.l = ToJavaObject(env, value, type);
  }
  return converted;
}

jobject ToJavaObject(JNIEnv& env, const AndroidValue& value, std::string_view type) {
  const JavaBasics& b = Jvm::Basics();
  jobject made = nullptr;
  if (const auto* object = std::get_if<AndroidRef>(&value)) {
    const auto* held = dynamic_cast<const JniObject*>(object->get());
    if (*object && !held) {
      throw AndroidException(ErrorKind::InvalidCast,
                             "java.lang.ClassCastException: an object of another bridge");
    }
    return held ? env.NewLocalRef(held->Get()) : nullptr;
  }
  if (const auto* flag = std::get_if<bool>(&value)) {
    made = Boxed(env, b.boolean, b.booleanOf,
                 {.z = static_cast<jboolean>(*flag ? JNI_TRUE : JNI_FALSE)});
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    made = ToJavaString(env, *text);
  } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value)) {
    const auto size = static_cast<jsize>(bytes->size());
    const jbyteArray array = env.NewByteArray(size);
    ThrowIfPending(env);
    env.SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes->data()));
    made = array;
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    const jobjectArray array =
        env.NewObjectArray(static_cast<jsize>(texts->size()), b.string, nullptr);
    ThrowIfPending(env);
    for (std::size_t i = 0; i < texts->size(); ++i) {
      const jstring element = ToJavaString(env, (*texts)[i]);
      env.SetObjectArrayElement(array, static_cast<jsize>(i), element);
      ThrowIfPending(env);
      env.DeleteLocalRef(element);
    }
    made = array;
  } else if (!std::holds_alternative<std::monostate>(value)) {
    made = BoxedNumber(env, value, type);
  }
  ThrowIfPending(env);
  return made;
}

AndroidValue FromJavaObject(JNIEnv& env, jobject object) {
  if (!object) return {};
  const JavaBasics& b = Jvm::Basics();
  AndroidValue value;
  if (env.IsInstanceOf(object, b.string)) {
    value = FromJavaString(env, static_cast<jstring>(object));
  } else if (env.IsInstanceOf(object, b.byteArray)) {
    const auto array = static_cast<jbyteArray>(object);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(env.GetArrayLength(array)));
    env.GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                           reinterpret_cast<jbyte*>(bytes.data()));
    value = std::move(bytes);
  } else if (env.IsInstanceOf(object, b.stringArray)) {
    const auto array = static_cast<jobjectArray>(object);
    std::vector<std::string> texts(static_cast<std::size_t>(env.GetArrayLength(array)));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const auto element =
          static_cast<jstring>(env.GetObjectArrayElement(array, static_cast<jsize>(i)));
      texts[i] = FromJavaString(env, element);
      env.DeleteLocalRef(element);
    }
    value = std::move(texts);
  } else if (env.IsInstanceOf(object, b.boolean)) {
    value = env.CallBooleanMethod(object, b.booleanValue) == JNI_TRUE;
  } else if (env.IsInstanceOf(object, b.integer) || env.IsInstanceOf(object, b.shortType) ||
             env.IsInstanceOf(object, b.byteType)) {
    value = static_cast<std::int32_t>(env.CallIntMethod(object, b.intValue));
  } else if (env.IsInstanceOf(object, b.character)) {
    value = static_cast<std::int32_t>(env.CallCharMethod(object, b.charValue));
  } else if (env.IsInstanceOf(object, b.longType)) {
    value = static_cast<std::int64_t>(env.CallLongMethod(object, b.longValue));
  } else if (env.IsInstanceOf(object, b.floatType)) {
    value = env.CallFloatMethod(object, b.floatValue);
  } else if (env.IsInstanceOf(object, b.doubleType)) {
    value = env.CallDoubleMethod(object, b.doubleValue);
  } else {
    value = AndroidRef(std::make_shared<JniObject>(env, object));
  }
  ThrowIfPending(env);
  return value;
}

char TypeLetter(std::string_view typeName) {
  constexpr std::array<std::pair<std::string_view, char>, 9> kLetters = {{{"void", 'V'},
                                                                          {"boolean", 'Z'},
                                                                          {"byte", 'B'},
                                                                          {"char", 'C'},
                                                                          {"short", 'S'},
                                                                          {"int", 'I'},
                                                                          {"long", 'J'},
                                                                          {"float", 'F'},
                                                                          {"double", 'D'}}};
  for (const auto& [name, letter] : kLetters) {
    if (name == typeName) return letter;
  }
  return 'L';
}

}  // namespace kv

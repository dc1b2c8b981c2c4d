#include "engine/device/android/desktop_class.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

// What reaches the caller through Java when our code fails inside a call, as through JNI.
AndroidException AsJavaException(const std::exception& error) {
  return {ErrorKind::InvalidOperation, fmt::format("java.lang.RuntimeException: {}", error.what())};
}

bool IsOfType(const AndroidRef& object, std::string_view type) {
  if (const auto* instance = dynamic_cast<const DesktopObject*>(object.get())) {
    return instance->Class().IsA(type);
  }
  const bool isClass = dynamic_cast<const DesktopClass*>(object.get()) != nullptr;
  return isClass && (type == "java.lang.Class" || type == "java.lang.Object");
}

}  // namespace

DesktopClass::DesktopClass(std::string name, std::vector<std::string> supertypes)
    : name_(std::move(name)), supertypes_(std::move(supertypes)) {}

DesktopClass& DesktopClass::Static(std::string name, ParameterTypes parameters,
                                   DesktopMethodBody body) {
  statics_.push_back({std::move(name), std::move(parameters), std::move(body)});
  return *this;
}

DesktopClass& DesktopClass::Method(std::string name, ParameterTypes parameters,
                                   DesktopMethodBody body) {
  methods_.push_back({std::move(name), std::move(parameters), std::move(body)});
  return *this;
}

DesktopClass& DesktopClass::StaticField(std::string name, std::function<AndroidValue()> value) {
  staticFields_.emplace(std::move(name), std::move(value));
  return *this;
}

DesktopClass& DesktopClass::AnyMethod(AndroidProxyHandler handler) {
  anyMethod_ = std::move(handler);
  return *this;
}

bool DesktopClass::IsA(std::string_view type) const {
  return type == name_ || type == "java.lang.Object" ||
         std::ranges::find(supertypes_, type) != supertypes_.end();
}

AndroidValue DesktopClass::CallStatic(std::string_view method,
                                      std::span<const AndroidValue> args) const {
  return Invoke({&statics_}, nullptr, method, args);
}

AndroidValue DesktopClass::Call(DesktopObject& self, std::string_view method,
                                std::span<const AndroidValue> args) const {
  if (anyMethod_) {
    // As Java passes on what an invocation handler throws.
    try {
      return anyMethod_(method, args);
    } catch (const std::exception& error) {
      throw AsJavaException(error);
    }
  }
  // As in Java, an object's static methods may be called through it too.
  return Invoke({&methods_, &statics_}, &self, method, args);
}

AndroidValue DesktopClass::GetStaticField(std::string_view name) const {
  const auto found = staticFields_.find(name);
  if (found == staticFields_.end()) throw NoSuchField(name_, name, /*isStatic=*/true);
  return found->second();
}

AndroidValue DesktopClass::Invoke(std::initializer_list<const std::vector<DesktopMethod>*> lists,
                                  DesktopObject* self, std::string_view method,
                                  std::span<const AndroidValue> args) const {
  std::vector<const DesktopMethod*> named;
  std::vector<ParameterTypes> shapes;
  for (const auto* methods : lists) {
    for (const DesktopMethod& candidate : *methods) {
      if (candidate.name != method) continue;
      named.push_back(&candidate);
      shapes.push_back(candidate.parameters);
    }
  }
  const auto chosen =
      ChooseMethod(shapes, args, [&](const AndroidRef& object, std::size_t m, std::size_t p) {
        return IsOfType(object, shapes[m][p]);
      });
  if (!chosen) throw NoSuchMethod(name_, method, args, /*isStatic=*/self == nullptr);
  try {
    return named[*chosen]->body(self, args);
  } catch (const AndroidException&) {
    throw;
  } catch (const std::exception& error) {
    throw AsJavaException(error);
  }
}

DesktopObject::DesktopObject(std::shared_ptr<const DesktopClass> type, Fields fields)
    : type_(std::move(type)), fields_(std::move(fields)) {}

AndroidValue DesktopObject::GetField(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw NoSuchField(type_->Name(), name, /*isStatic=*/false);
  return found->second;
}

void DesktopObject::SetField(std::string_view name, AndroidValue value) {
  const std::lock_guard lock(mutex_);
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw NoSuchField(type_->Name(), name, /*isStatic=*/false);
  found->second = std::move(value);
}

const std::string& TextArgument(std::span<const AndroidValue> args, std::size_t index) {
  if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
  throw NullObject(fmt::format("argument {} is not a text", index + 1));
}

std::int32_t IntArgument(std::span<const AndroidValue> args, std::size_t index) {
  return static_cast<std::int32_t>(ToInteger(args[index]));
}

AndroidRef ObjectArgument(std::span<const AndroidValue> args, std::size_t index) {
  const auto* object = std::get_if<AndroidRef>(&args[index]);
  return object ? *object : nullptr;
}

}  // namespace kv

// The desktop's stand-ins for Android classes: a class is a name with methods and fields written
// in C++, whose methods are chosen by the same rules as through JNI.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/android/android_bridge.h"
#include "engine/device/android/method_choice.h"

namespace kv {

class DesktopObject;

// Called on whichever thread makes the call. `self` is null for a static method.
using DesktopMethodBody =
    std::function<AndroidValue(DesktopObject* self, std::span<const AndroidValue> args)>;

struct DesktopMethod {
  std::string name;
  ParameterTypes parameters;
  DesktopMethodBody body;
};

// Classes are made whole and then shared; they never change afterwards, so any thread may call.
class DesktopClass : public AndroidObject, public std::enable_shared_from_this<DesktopClass> {
 public:
  // The class's supertypes by name; every class is also a "java.lang.Object".
  explicit DesktopClass(std::string name, std::vector<std::string> supertypes = {});

  DesktopClass& Static(std::string name, ParameterTypes parameters, DesktopMethodBody body);
  DesktopClass& Method(std::string name, ParameterTypes parameters, DesktopMethodBody body);
  DesktopClass& StaticField(std::string name, std::function<AndroidValue()> value);
  // Answers every method of any name by calling this, as an interface proxy does.
  DesktopClass& AnyMethod(AndroidProxyHandler handler);

  const std::string& Name() const { return name_; }
  bool IsA(std::string_view type) const;

  AndroidValue CallStatic(std::string_view method, std::span<const AndroidValue> args) const;
  AndroidValue Call(DesktopObject& self, std::string_view method,
                    std::span<const AndroidValue> args) const;
  AndroidValue GetStaticField(std::string_view name) const;

 private:
  AndroidValue Invoke(std::initializer_list<const std::vector<DesktopMethod>*> lists,
                      DesktopObject* self, std::string_view method,
                      std::span<const AndroidValue> args) const;

  std::string name_;
  std::vector<std::string> supertypes_;
  std::vector<DesktopMethod> statics_;
  std::vector<DesktopMethod> methods_;
  std::map<std::string, std::function<AndroidValue()>, std::less<>> staticFields_;
  AndroidProxyHandler anyMethod_;
};

// An object of a desktop class, with fields that hold values. Any thread may use it.
class DesktopObject : public AndroidObject {
 public:
  using Fields = std::map<std::string, AndroidValue, std::less<>>;

  explicit DesktopObject(std::shared_ptr<const DesktopClass> type, Fields fields = {});

  const DesktopClass& Class() const { return *type_; }
  AndroidValue GetField(std::string_view name) const;
  // For the class's methods; the field must be one that the object was made with.
  void SetField(std::string_view name, AndroidValue value);

 private:
  std::shared_ptr<const DesktopClass> type_;
  mutable std::mutex mutex_;
  Fields fields_;
};

// Reading the arguments of a method body, which the method's parameter types have already let
// through: a null text or object is refused as Java refuses to use one.
const std::string& TextArgument(std::span<const AndroidValue> args, std::size_t index);
std::int32_t IntArgument(std::span<const AndroidValue> args, std::size_t index);
// Null stays null.
AndroidRef ObjectArgument(std::span<const AndroidValue> args, std::size_t index);

}  // namespace kv

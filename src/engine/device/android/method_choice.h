// The rules by which both bridges choose among methods of one name, and the errors that they give
// alike, so that a call behaves the same on the desktop as through JNI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/android/android_bridge.h"

namespace kv {

// Parameter types are Java's names for them, as Class.getTypeName gives: "int", "java.lang.String",
// "byte[]", "java.lang.String[]", "com.example.Listener".
using ParameterTypes = std::vector<std::string>;

// Whether the object is of the type of a parameter; asked only of types that are neither
// primitive nor one that a value converts to by itself.
using IsInstanceOf =
    std::function<bool(const AndroidRef& object, std::size_t method, std::size_t parameter)>;

// How many conversions the value needs to be passed for a parameter of the type; none when it
// cannot be passed at all.
std::optional<int> ConversionsFor(const AndroidValue& value, std::string_view type,
                                  const std::function<bool(const AndroidRef&)>& isInstance);

// The index of the method whose parameters take the arguments with the fewest conversions; none
// when no method takes them. Of methods equally good, the one with narrower parameters wins
// (int before long, String before Object), and after that the earlier one.
std::optional<std::size_t> ChooseMethod(std::span<const ParameterTypes> methods,
                                        std::span<const AndroidValue> args,
                                        const IsInstanceOf& isInstance);

// The value as a parameter of the type takes it, once ChooseMethod has found that it fits.
bool ToBoolean(const AndroidValue& value);
std::int64_t ToInteger(const AndroidValue& value);
double ToDouble(const AndroidValue& value);

// "int", "java.lang.String", "null": how a call's arguments are named in an error.
std::string DescribeArguments(std::span<const AndroidValue> args);

// The errors of a class, method or field that is not there. Their texts are Java's own where
// Java has one.
AndroidException NoSuchClass(std::string_view name);
AndroidException NoSuchMethod(std::string_view className, std::string_view method,
                              std::span<const AndroidValue> args, bool isStatic);
AndroidException NoSuchField(std::string_view className, std::string_view field, bool isStatic);
// What may not be null was: "cannot call Foo on a null object".
AndroidException NullObject(std::string_view what);

}  // namespace kv

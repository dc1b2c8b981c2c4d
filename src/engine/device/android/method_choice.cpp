#include "engine/device/android/method_choice.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace kv {
namespace {

enum class Numeric { Byte, Short, Int, Long, Float, Double };

struct NumericType {
  std::string_view primitive;
  std::string_view boxed;
  Numeric kind;
};

constexpr std::array<NumericType, 6> kNumericTypes = {{
    {"byte", "java.lang.Byte", Numeric::Byte},
    {"short", "java.lang.Short", Numeric::Short},
    {"int", "java.lang.Integer", Numeric::Int},
    {"long", "java.lang.Long", Numeric::Long},
    {"float", "java.lang.Float", Numeric::Float},
    {"double", "java.lang.Double", Numeric::Double},
}};

// Supertypes that take any boxed number, text or array, as Java would box or widen it.
bool IsObjectLike(std::string_view type) {
  return type == "java.lang.Object" || type == "java.io.Serializable";
}

bool IsPrimitive(std::string_view type) {
  return type == "boolean" || type == "char" ||
         std::ranges::any_of(kNumericTypes, [&](const auto& n) { return n.primitive == type; });
}

// The value's own Java type, among the numeric ones.
std::optional<Numeric> OwnKind(const AndroidValue& value) {
  if (std::holds_alternative<std::int32_t>(value)) return Numeric::Int;
  if (std::holds_alternative<std::int64_t>(value)) return Numeric::Long;
  if (std::holds_alternative<float>(value)) return Numeric::Float;
  if (std::holds_alternative<double>(value)) return Numeric::Double;
  return std::nullopt;
}

// A whole number that a long holds, or none.
std::optional<std::int64_t> AsWhole(const AndroidValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* l = std::get_if<std::int64_t>(&value)) return *l;
  const double d = ToDouble(value);
  constexpr double kLongLimit = 9223372036854775808.0;  // 2^63
  if (!std::isfinite(d) || d != std::trunc(d) || d < -kLongLimit || d >= kLongLimit) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(d);
}

template <class T>
bool WholeFits(std::int64_t whole) {
  return whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max();
}

// Whether the numeric value keeps its exact value as the kind.
bool HoldsExactly(const AndroidValue& value, Numeric kind) {
  if (kind == Numeric::Float || kind == Numeric::Double) {
    if (const auto* l = std::get_if<std::int64_t>(&value)) {
      const auto asDouble = static_cast<double>(*l);
      const bool exact =
          asDouble < 9223372036854775808.0 && static_cast<std::int64_t>(asDouble) == *l;
      return exact &&
             (kind == Numeric::Double || static_cast<double>(static_cast<float>(*l)) == asDouble);
    }
    if (kind == Numeric::Double) return true;
    const double d = ToDouble(value);
    return std::isnan(d) || static_cast<double>(static_cast<float>(d)) == d;
  }
  const std::optional<std::int64_t> whole = AsWhole(value);
  if (!whole) return false;
  switch (kind) {
    case Numeric::Byte: return WholeFits<std::int8_t>(*whole);
    case Numeric::Short: return WholeFits<std::int16_t>(*whole);
    case Numeric::Int: return WholeFits<std::int32_t>(*whole);
    default: return true;
  }
}

std::optional<int> NumberConversions(const AndroidValue& value, Numeric own,
                                     std::string_view type) {
  for (const NumericType& numeric : kNumericTypes) {
    const bool boxed = type == numeric.boxed;
    if (type != numeric.primitive && !boxed) continue;
    if (numeric.kind == own) return boxed ? 1 : 0;
    if (!HoldsExactly(value, numeric.kind)) return std::nullopt;
    return boxed ? 2 : 1;
  }
  if (type == "java.lang.Number" || type == "java.lang.Comparable" || IsObjectLike(type)) return 1;
  return std::nullopt;
}

// How general a parameter type is: of two methods that need as many conversions, the one whose
// parameters sum lower is the more specific.
int Generality(std::string_view type) {
  for (std::size_t i = 0; i < kNumericTypes.size(); ++i) {
    if (type == kNumericTypes[i].primitive) return static_cast<int>(i);
    if (type == kNumericTypes[i].boxed) return 6;
  }
  if (type == "java.lang.Object") return 9;
  if (IsObjectLike(type) || type == "java.lang.Comparable" || type == "java.lang.Object[]") {
    return 8;
  }
  if (type == "java.lang.Number" || type == "java.lang.CharSequence") return 7;
  return 0;
}

const char* OwnTypeName(const AndroidValue& value) {
  constexpr std::array<const char*, std::variant_size_v<AndroidValue>> kNames = {
      "null",
      "boolean",
      "int",
      "long",
      "float",
      "double",
      "java.lang.String",
      "byte[]",
      "java.lang.String[]",
      "java.lang.Object"};
  return kNames[value.index()];
}

}  // namespace

std::optional<int> ConversionsFor(const AndroidValue& value, std::string_view type,
                                  const std::function<bool(const AndroidRef&)>& isInstance) {
  const bool primitive = IsPrimitive(type);
  const auto* object = std::get_if<AndroidRef>(&value);
  if (std::holds_alternative<std::monostate>(value) || (object && !*object)) {
    return primitive ? std::nullopt : std::optional(0);
  }
  if (object) {
    if (primitive) return std::nullopt;
    return isInstance(*object) ? std::optional(0) : std::nullopt;
  }
  if (const std::optional<Numeric> own = OwnKind(value))
    return NumberConversions(value, *own, type);
  if (std::holds_alternative<bool>(value)) {
    if (type == "boolean") return 0;
    if (type == "java.lang.Boolean" || type == "java.lang.Comparable" || IsObjectLike(type)) {
      return 1;
    }
    return std::nullopt;
  }
  if (std::holds_alternative<std::string>(value)) {
    if (type == "java.lang.String") return 0;
    if (type == "java.lang.CharSequence" || type == "java.lang.Comparable" || IsObjectLike(type)) {
      return 1;
    }
    return std::nullopt;
  }
  const bool isText = std::holds_alternative<std::vector<std::string>>(value);
  if (type == (isText ? "java.lang.String[]" : "byte[]")) return 0;
  if (IsObjectLike(type) || type == "java.lang.Cloneable") return 1;
  if (isText && (type == "java.lang.Object[]" || type == "java.lang.CharSequence[]")) return 1;
  return std::nullopt;
}

std::optional<std::size_t> ChooseMethod(std::span<const ParameterTypes> methods,
                                        std::span<const AndroidValue> args,
                                        const IsInstanceOf& isInstance) {
  std::optional<std::size_t> best;
  std::pair<int, int> bestScore;
  for (std::size_t method = 0; method < methods.size(); ++method) {
    const ParameterTypes& parameters = methods[method];
    if (parameters.size() != args.size()) continue;
    std::pair<int, int> score = {0, 0};
    bool fits = true;
    for (std::size_t i = 0; fits && i < args.size(); ++i) {
      const auto conversions = ConversionsFor(args[i], parameters[i], [&](const AndroidRef& ref) {
        return isInstance(ref, method, i);
      });
      fits = conversions.has_value();
      if (fits) score = {score.first + *conversions, score.second + Generality(parameters[i])};
    }
    if (fits && (!best || score < bestScore)) {
      best = method;
      bestScore = score;
    }
  }
  return best;
}

bool ToBoolean(const AndroidValue& value) {
  const auto* flag = std::get_if<bool>(&value);
  return flag && *flag;
}

std::int64_t ToInteger(const AndroidValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* l = std::get_if<std::int64_t>(&value)) return *l;
  return AsWhole(value).value_or(0);
}

double ToDouble(const AndroidValue& value) {
  return std::visit(
      [](const auto& v) -> double {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) {
          return static_cast<double>(v);
        } else {
          return 0;
        }
      },
      value);
}

std::string DescribeArguments(std::span<const AndroidValue> args) {
  std::string names;
  for (const AndroidValue& arg : args) {
    if (!names.empty()) names += ", ";
    names += OwnTypeName(arg);
  }
  return names;
}

AndroidException NoSuchClass(std::string_view name) {
  return {ErrorKind::NotFound, fmt::format("java.lang.ClassNotFoundException: {}", name)};
}

AndroidException NoSuchMethod(std::string_view className, std::string_view method,
                              std::span<const AndroidValue> args, bool isStatic) {
  return {ErrorKind::NotFound,
          fmt::format("java.lang.NoSuchMethodError: no {}method {}({}) in {}",
                      isStatic ? "static " : "", method, DescribeArguments(args), className)};
}

AndroidException NoSuchField(std::string_view className, std::string_view field, bool isStatic) {
  return {ErrorKind::NotFound, fmt::format("java.lang.NoSuchFieldError: no {}field {} in {}",
                                           isStatic ? "static " : "", field, className)};
}

AndroidException NullObject(std::string_view what) {
  return {ErrorKind::NullReference, fmt::format("java.lang.NullPointerException: {}", what)};
}

}  // namespace kv

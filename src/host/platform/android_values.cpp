#include "host/platform/android_values.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/base/error.h"

namespace kv {
namespace {

std::string_view KindOf(const AndroidValue& value) {
  constexpr std::string_view kKinds[] = {"null",   "boolean", "int",    "long",     "float",
                                         "double", "String",  "byte[]", "String[]", "object"};
  return kKinds[value.index()];
}

[[noreturn]] void Mismatch(const AndroidValue& answer, std::string_view method,
                           std::string_view wanted) {
  throw Error(ErrorKind::InvalidCast, "{} gave a {} where a {} was wanted", method, KindOf(answer),
              wanted);
}

// The number when the answer is one and T holds it exactly.
template <class T>
std::optional<T> ExactNumber(const AndroidValue& answer) {
  return std::visit(
      [](const auto& value) -> std::optional<T> {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
          if constexpr (std::is_floating_point_v<V> && std::is_integral_v<T>) {
            if (!std::isfinite(value) || value != std::trunc(value)) return std::nullopt;
            if (value < static_cast<V>(std::numeric_limits<T>::min()) ||
                value > static_cast<V>(std::numeric_limits<T>::max())) {
              return std::nullopt;
            }
          } else if constexpr (std::is_integral_v<V> && std::is_integral_v<T>) {
            if (!std::in_range<T>(value)) return std::nullopt;
          }
          return static_cast<T>(value);
        } else {
          return std::nullopt;
        }
      },
      answer);
}

}  // namespace

AndroidValue ToAndroidValue(const ScriptValue& value) {
  if (value.IsNil()) return {};
  if (const bool* flag = value.As<bool>()) return *flag;
  if (const double* number = value.As<double>()) return *number;
  if (const std::string* text = value.As<std::string>()) return *text;
  if (const ScriptTable* table = value.As<ScriptTable>()) {
    std::vector<std::string> texts;
    for (const ScriptValue& element : table->Elements()) {
      const std::string* text = element.As<std::string>();
      if (!text) {
        throw Error(ErrorKind::Argument, "a table for Android may hold only texts, not {}",
                    element.ToText());
      }
      texts.push_back(*text);
    }
    return texts;
  }
  throw Error(ErrorKind::Argument, "{} cannot be passed to Android", value.ToText());
}

bool AnswerAsBool(const AndroidValue& answer, std::string_view method) {
  if (const bool* flag = std::get_if<bool>(&answer)) return *flag;
  Mismatch(answer, method, "boolean");
}

std::int32_t AnswerAsInt(const AndroidValue& answer, std::string_view method) {
  if (const auto number = ExactNumber<std::int32_t>(answer)) return *number;
  Mismatch(answer, method, "int");
}

float AnswerAsFloat(const AndroidValue& answer, std::string_view method) {
  if (const auto number = ExactNumber<float>(answer)) return *number;
  Mismatch(answer, method, "float");
}

std::optional<std::string> AnswerAsText(const AndroidValue& answer, std::string_view method) {
  if (std::holds_alternative<std::monostate>(answer)) return std::nullopt;
  if (const std::string* text = std::get_if<std::string>(&answer)) return *text;
  Mismatch(answer, method, "String");
}

AndroidRef AnswerAsObject(const AndroidValue& answer, std::string_view method) {
  const AndroidRef* object = std::get_if<AndroidRef>(&answer);
  if (object && *object) return *object;
  Mismatch(answer, method, "object");
}

}  // namespace kv

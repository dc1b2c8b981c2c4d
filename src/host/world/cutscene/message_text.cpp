/*
 * Writes single values as text for JoinValues, the static type of each field choosing the overload
 * and so the form.
 */
#include "host/world/cutscene/message_text.h"

#include <fmt/format.h>

#include <cmath>

namespace kv {

std::string MessageValue(std::string_view text) { return std::string(text); }

std::string MessageValue(bool value) { return value ? "True" : "False"; }

std::string MessageValue(int value) { return std::to_string(value); }

std::string MessageValue(float value) {
  // The G form alone would give NAN and INF.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Larger values turn to an exponent: 12345678 becomes 1.234568E+07.
  return fmt::format("{:.7G}", value);
}

std::string MessageValue(Color value) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
}

}  // namespace kv

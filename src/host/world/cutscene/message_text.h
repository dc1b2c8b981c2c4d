// The texts in which cutscene items hand lists of records to the scripts, which split them again:
// the values of an entry are joined by ";" and the entries by "|". Nothing is escaped, so a ";" or
// "|" inside a value splits it for the reader; scripts rely on the forms as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace kv {

// Texts as they are; "True" or "False"; integers in decimal; floats in the general form with up to
// 7 significant digits; colours as "RGBA(1.000, 0.500, 0.000, 1.000)".
std::string MessageValue(std::string_view text);
std::string MessageValue(const char*) = delete;  // it would pass for a boolean
std::string MessageValue(bool value);
std::string MessageValue(int value);
std::string MessageValue(float value);
std::string MessageValue(Color value);

template <class First, class... Rest>
std::string JoinValues(const First& first, const Rest&... rest) {
  std::string joined = MessageValue(first);
  ((joined += ';', joined += MessageValue(rest)), ...);
  return joined;
}

// Each entry's Text(); empty for none.
template <class Entry>
std::string JoinEntries(const std::vector<Entry>& entries) {
  std::string joined;
  for (const Entry& entry : entries) {
    if (&entry != entries.data()) joined += '|';
    joined += entry.Text();
  }
  return joined;
}

}  // namespace kv

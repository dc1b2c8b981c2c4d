// Small operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Changes A to Z only, whatever the locale.
inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

}  // namespace kv

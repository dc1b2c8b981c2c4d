/*
 * A text with a leading '#' goes straight to ParseDigits; another is looked up in kNames, whose
 * entries hold digits for the same function, so both ways share one conversion.
 */
#include "engine/text/html_color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace kv {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"aqua", "0ff"},    {"black", "000"},     {"blue", "00f"},      {"brown", "a52a2a"},
    {"cyan", "0ff"},    {"fuchsia", "f0f"},   {"gray", "808080"},   {"green", "008000"},
    {"grey", "808080"}, {"lime", "0f0"},      {"magenta", "f0f"},   {"maroon", "800000"},
    {"navy", "000080"}, {"olive", "808000"},  {"orange", "ffa500"}, {"purple", "800080"},
    {"red", "f00"},     {"silver", "c0c0c0"}, {"teal", "008080"},   {"white", "fff"},
    {"yellow", "ff0"},
};

// The number of digits picks the form: 3 or 4 give one digit to a channel, 6 or 8 give two.
std::optional<Color> ParseDigits(std::string_view digits) {
  const std::size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  const std::size_t perChannel = count > 4 ? 2 : 1;
  // Channels start at 1, so a form without alpha is opaque.
  Vector4 channels(1);
  for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(perChannel)) {
    unsigned value = 0;
    const char* end = digits.data() + perChannel;
    // Stopping before the end means a character that is no hex digit, and the whole colour is
    // refused.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    // Divided by the largest value of its digits, so that "f" and "ff" both give 1.
    channels[channel] = static_cast<float>(value) / (perChannel == 2 ? 255.0F : 15.0F);
  }
  return ToColor(channels);
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.starts_with('#')) return ParseDigits(text.substr(1));
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (const auto& [name, digits] : kNames) {
    // Only the text is lowered, so the names in the table must be in lower case.
    if (std::ranges::equal(text, name, {}, lower)) return ParseDigits(digits);
  }
  return std::nullopt;
}

}  // namespace kv

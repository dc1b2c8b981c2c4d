// Conversion between UTF-8 and the 16-bit units that the text widgets count in.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// In both directions a bad sequence or a lone surrogate becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

bool IsUtf8(std::string_view text);

}  // namespace kv

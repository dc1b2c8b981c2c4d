// Conversion between UTF-8 and the 16-bit units that the text widgets count in.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// In both directions a bad sequence or a lone surrogate becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

bool IsUtf8(std::string_view text);

// By a code point's Unicode category and its simple case mapping. A surrogate is no letter, and a
// character without a case of the other kind is given back as it is.
bool IsLetter(char32_t c);
bool IsUpper(char32_t c);
bool IsLower(char32_t c);
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

}  // namespace kv

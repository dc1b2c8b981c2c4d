/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, and classifies code points
 * through utf8proc. Each TakeCodePoint overload removes one code point from the front of its view
 * and gives U+FFFD for what it cannot decode, so the conversion loops always advance and need no
 * error path.
 */
#include "engine/base/unicode.h"

#include <utf8proc.h>

#include <array>

#include "engine/base/bytes.h"

namespace kv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1U << kSurrogateBits) - 1;

bool IsHighSurrogate(char32_t unit) { return (unit & ~kSurrogateMask) == kFirstHighSurrogate; }
bool IsLowSurrogate(char32_t unit) { return (unit & ~kSurrogateMask) == kFirstLowSurrogate; }
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// The text must not be empty.
char32_t TakeCodePoint(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const auto length = utf8proc_iterate(AsBytes(text).data(), std::ssize(text), &code);
  if (length > 0) {
    text.remove_prefix(length);
    return code;
  }
  // Skips the bad byte and the continuation bytes after it, so a broken sequence yields one
  // replacement, not one for each byte. In C3 28 only C3 is dropped, and 28 is still read as "(".
  do {
    text.remove_prefix(1);
  } while (!text.empty() && IsContinuation(text.front()));
  return kReplacement;
}

char32_t TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsHighSurrogate(first)) return IsLowSurrogate(first) ? kReplacement : first;
  // The unit after an unpaired high surrogate stays in the text, since it may be a character of
  // its own.
  if (text.empty() || !IsLowSurrogate(text.front())) return kReplacement;
  const char32_t second = text.front();
  text.remove_prefix(1);
  return kFirstPaired + ((first & kSurrogateMask) << kSurrogateBits) + (second & kSurrogateMask);
}

}  // namespace

// A bad sequence comes back as the bytes of U+FFFD and so differs from the input, while a U+FFFD
// that was really there survives the round trip.
bool IsUtf8(std::string_view text) { return ToUtf8(ToUtf16(text)) == text; }

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  // Enough for any input, as no code point takes more units than it had bytes.
  units.reserve(text.size());
  while (!text.empty()) {
    const char32_t code = TakeCodePoint(text);
    if (code < kFirstPaired) {
      units += static_cast<char16_t>(code);
    } else {
      // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give D83D, and the lower ten, 0x200,
      // give DE00.
      units +=
          static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstPaired) >> kSurrogateBits));
      // The offset needs no subtracting here, because the low ten bits of 0x10000 are zero.
      units += static_cast<char16_t>(kFirstLowSurrogate + (code & kSurrogateMask));
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  // Only a lower bound: a single unit can take up to three bytes.
  bytes.reserve(text.size());
  while (!text.empty()) {
    std::array<utf8proc_uint8_t, 4> encoded{};
    const auto code = static_cast<utf8proc_int32_t>(TakeCodePoint(text));
    const auto length = utf8proc_encode_char(code, encoded.data());
    bytes += AsText(ByteSpan(encoded).first(length));
  }
  return bytes;
}

bool IsLetter(char32_t c) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    // Titlecase letters such as U+01C5 count as letters, but are neither upper nor lower case
    // below.
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO: return true;
    default: return false;
  }
}

bool IsUpper(char32_t c) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_LU;
}

bool IsLower(char32_t c) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_LL;
}

char32_t ToUpper(char32_t c) {
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

char32_t ToLower(char32_t c) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

}  // namespace kv

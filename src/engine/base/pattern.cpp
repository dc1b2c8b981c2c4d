/*
 * Wraps PCRE2 for 16-bit text. The constructor compiles the expression and prepares a step limit
 * and a result buffer, which Find uses for each search. Find copies the offsets into a
 * PatternMatch, so a result outlives the next search, and FindAll repeats Find from where the last
 * match ended.
 */
#include "engine/base/pattern.h"

// Must come before the include, as it makes the plain pcre2 names stand for the 16-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/unicode.h"

namespace kv {
namespace {

// The integral_constant converts to the release function when called, so the pointer needs no room
// for a deleter.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

PCRE2_SPTR UnitsOf(std::u16string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

std::string MessageOf(int code) {
  std::array<PCRE2_UCHAR, 256> buffer{};
  pcre2_get_error_message(code, buffer.data(), buffer.size());
  return ToUtf8(reinterpret_cast<const char16_t*>(buffer.data()));
}

}  // namespace

// The text should be the one that was searched, since only offsets are kept. A span of 2 to 5
// gives three units from position 2; one that reaches past the text gives an empty view.
std::u16string_view PatternMatch::Group(std::u16string_view text, int group) const {
  if (group < 0 || group > kMaxGroups) return {};
  const Span& span = spans_[group];
  if (span.begin == kUnset || span.end > text.size() || span.begin > span.end) return {};
  return text.substr(span.begin, span.end - span.begin);
}

TextSpan PatternMatch::Where(int group) const {
  if (group < 0 || group > kMaxGroups) return {};
  const Span& span = spans_[group];
  if (span.begin == kUnset || span.begin > span.end) return {};
  return {.position = span.begin, .length = span.end - span.begin, .matched = true};
}

struct Pattern::Native {
  Owned<pcre2_code, pcre2_code_free> code;
  Owned<pcre2_match_context, pcre2_match_context_free> context;
  // Find writes here although it is const, so two threads must not share a pattern.
  Owned<pcre2_match_data, pcre2_match_data_free> data;  // reused by every search
};

Pattern::Pattern(std::u16string_view expression, unsigned options)
    : native_(std::make_unique<Native>()) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  const std::uint32_t flags = (options & kSingleLine) != 0 ? PCRE2_DOTALL : 0;
  native_->code.reset(
      pcre2_compile(UnitsOf(expression), expression.size(), flags, &error, &offset, nullptr));
  if (!native_->code) {
    throw Error(ErrorKind::Argument, "the pattern \"{}\" is faulty at {}: {}", ToUtf8(expression),
                offset, MessageOf(error));
  }
  // Where the machine allows no compiled code, the interpreter does the same more slowly.
  pcre2_jit_compile(native_->code.get(), PCRE2_JIT_COMPLETE);
  native_->context.reset(pcre2_match_context_create(nullptr));
  // Eight pairs of offsets: the whole match and seven groups.
  native_->data.reset(pcre2_match_data_create(PatternMatch::kMaxGroups + 1, nullptr));
  if (!native_->context || !native_->data) throw std::bad_alloc();
  pcre2_set_match_limit(native_->context.get(), kMatchLimit);
  // The depth limit bounds the interpreter; compiled code ignores it.
  pcre2_set_depth_limit(native_->context.get(), kMatchLimit);
}

Pattern::~Pattern() = default;

std::optional<PatternMatch> Pattern::Find(std::u16string_view text, std::size_t from) const {
  // A start right at the end is allowed, because an empty match may still be found there.
  if (from > text.size()) return std::nullopt;
  // The whole text is passed with an offset, rather than cut, so that lookbehinds and anchors
  // still see what precedes it.
  const int found = pcre2_match(native_->code.get(), UnitsOf(text), text.size(), from, 0,
                                native_->data.get(), native_->context.get());
  // Also for PCRE2_ERROR_MATCHLIMIT and the like, which a hostile text may bring about.
  if (found <= 0) return std::nullopt;

  PatternMatch match;
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(native_->data.get());
  // PCRE2 returns one more than the highest group that matched. For (a)|(b), "a" returns 2 and
  // group 2 is not visited; "b" returns 3 and group 1 is skipped as unset. Both keep kUnset.
  const auto groups = static_cast<std::size_t>(std::min(found, PatternMatch::kMaxGroups + 1));
  for (std::size_t group = 0; group < groups; ++group) {
    if (offsets[2 * group] == PCRE2_UNSET) continue;
    match.spans_[group] = {offsets[2 * group], offsets[2 * group + 1]};
  }
  return match;
}

void Pattern::FindAll(std::u16string_view text, std::vector<PatternMatch>& matches) const {
  matches.clear();
  std::size_t from = 0;
  // With a* on "ba", it finds an empty match at 0, then "a" from 1 to 2, then an empty match at 2.
  // The next start, 3, lies past the end and stops the loop.
  while (const auto match = Find(text, from)) {
    matches.push_back(*match);
    // After an empty match, the next one begins a unit further.
    from = match->End() > match->Begin() ? match->End() : match->End() + 1;
  }
}

}  // namespace kv

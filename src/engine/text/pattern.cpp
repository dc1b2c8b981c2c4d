/*
 * Pattern compiles an expression once with PCRE2 and keeps the code, the limits and one block of
 * match data together in Compiled. FindAll runs the matcher over the text again and again, writing
 * each result to that shared block and then copying it into the caller's PatternMatches. Because
 * the block is shared, a search changes the pattern even though the method is const.
 */
#include "engine/text/pattern.h"

// Must come before the header, which uses it to map its general names to the 16-bit library.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <new>
#include <string>

#include "engine/base/error.h"
#include "engine/base/unicode.h"

namespace kv {
namespace {

// PCRE2 takes no null subject, even an empty one.
constexpr char16_t kNothing[] = u"";

// The cast relies on both unit types being 16 bits wide.
PCRE2_SPTR Units(std::u16string_view text) {
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? kNothing : text.data());
}

std::string MessageOf(int code) {
  std::array<PCRE2_UCHAR, 256> message{};
  const int length = pcre2_get_error_message(code, message.data(), message.size());
  if (length < 0) return "unknown error " + std::to_string(code);
  return ToUtf8(
      {reinterpret_cast<const char16_t*>(message.data()), static_cast<std::size_t>(length)});
}

}  // namespace

// The free functions accept null. When the constructor throws halfway, ~Pattern does not run, but
// the finished member compiled_ still releases what was made so far.
struct Pattern::Compiled {
  ~Compiled() {
    pcre2_match_data_free(data);
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }

  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  pcre2_match_data* data = nullptr;  // reused by every search
  std::size_t groups = 0;
};

Pattern::Pattern(std::u16string_view expression, Options options)
    : compiled_(std::make_unique<Compiled>()) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  compiled_->code = pcre2_compile(Units(expression), expression.size(),
                                  options.dotAll ? PCRE2_DOTALL : 0, &error, &offset, nullptr);
  if (!compiled_->code) {
    throw Error(ErrorKind::Argument, "the pattern \"{}\" does not compile at {}: {}",
                ToUtf8(expression), offset, MessageOf(error));
  }
  // Where the machine has no compiler for patterns, they are interpreted; both keep the limits.
  pcre2_jit_compile(compiled_->code, PCRE2_JIT_COMPLETE);

  compiled_->context = pcre2_match_context_create(nullptr);
  compiled_->data = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
  if (!compiled_->context || !compiled_->data) throw std::bad_alloc();
  pcre2_set_match_limit(compiled_->context, options.matchLimit);
  pcre2_set_depth_limit(compiled_->context, options.matchLimit);
  pcre2_set_heap_limit(compiled_->context, kHeapLimitKilobytes);

  std::uint32_t groups = 0;
  pcre2_pattern_info(compiled_->code, PCRE2_INFO_CAPTURECOUNT, &groups);
  compiled_->groups = groups;
}

Pattern::~Pattern() = default;

std::size_t Pattern::GroupCount() const { return compiled_->groups; }

void Pattern::FindAll(std::u16string_view text, PatternMatches& found) const {
  // The whole match and its groups. FindAll stores this many spans for a match, which is what
  // Count and Group of PatternMatches reckon with.
  const std::size_t perMatch = compiled_->groups + 1;
  found.spans_.clear();
  found.groups_ = perMatch;
  found.complete_ = true;
  const PCRE2_SPTR subject = Units(text);
  const PCRE2_SIZE* const ovector = pcre2_get_ovector_pointer(compiled_->data);
  // The end of the text is a valid start too, for an empty match there: "x*" finds three in "ab",
  // at 0, 1 and 2.
  for (std::size_t start = 0; start <= text.size();) {
    // The whole text is passed with an offset, not cut off at the start, so that lookbehinds and
    // anchors still see what comes before.
    const int result = pcre2_match(compiled_->code, subject, text.size(), start, 0, compiled_->data,
                                   compiled_->context);
    if (result == PCRE2_ERROR_NOMATCH) return;
    // The match, depth, heap or compiled stack limit: the rest is left unsearched.
    if (result < 0) {
      found.complete_ = false;
      return;
    }
    for (std::size_t group = 0; group < perMatch; ++group) {
      const PCRE2_SIZE begin = ovector[2 * group];
      const PCRE2_SIZE end = ovector[2 * group + 1];
      // A group that took no part is stored as position 0 and length 0, since PCRE2_UNSET as a
      // position would make TextSpan::In throw.
      const bool matched = begin != PCRE2_UNSET && end >= begin;
      found.spans_.push_back({matched ? begin : 0, matched ? end - begin : 0, matched});
    }
    // On past an empty match, and always forwards.
    const std::size_t next = ovector[1] > ovector[0] ? ovector[1] : ovector[0] + 1;
    // A match that ends no further than its start would otherwise be found forever.
    start = std::max(next, start + 1);
  }
}

}  // namespace kv

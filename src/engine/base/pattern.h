// Regular expressions on the 16-bit units of a text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kv {

// A stretch of a text, in 16-bit units.
struct TextSpan {
  std::size_t position = 0;
  std::size_t length = 0;
  bool matched = false;  // false for a group that took no part in the match

  std::size_t End() const { return position + length; }
  std::u16string_view In(std::u16string_view text) const { return text.substr(position, length); }
};

// Where a pattern matched, and where each of its groups did.
class PatternMatch {
 public:
  static constexpr int kMaxGroups = 7;
  static constexpr std::size_t kUnset = static_cast<std::size_t>(-1);

  std::size_t Begin() const { return spans_[0].begin; }
  std::size_t End() const { return spans_[0].end; }
  std::size_t Length() const { return End() - Begin(); }
  // Group 0 is the whole match. Empty for a group that took no part, or that the pattern lacks.
  std::u16string_view Group(std::u16string_view text, int group) const;
  // Where that group matched; not matched, at 0, for one that took no part or that the pattern
  // lacks.
  TextSpan Where(int group) const;

 private:
  friend class Pattern;

  struct Span {
    std::size_t begin = kUnset;
    std::size_t end = kUnset;
  };
  std::array<Span, kMaxGroups + 1> spans_{};
};

// Compiled once, on PCRE2 without its Unicode mode, so that a lone surrogate is a unit like any
// other. Texts come from other players: a match may take at most kMatchLimit steps, about one for
// each unit that a lazy group passes over, and the search for matches ends at one that needs more.
// A pattern serves one thread at a time.
class Pattern {
 public:
  static constexpr std::uint32_t kMatchLimit = 1000;

  enum Options : unsigned {
    kNone = 0,
    kSingleLine = 1,  // '.' also matches a line feed
  };

  // Throws an Argument error that names the fault.
  explicit Pattern(std::u16string_view expression, unsigned options = kNone);
  ~Pattern();
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  // The first match that begins at `from` or later; none when there is none, or when finding it
  // would take too many steps.
  std::optional<PatternMatch> Find(std::u16string_view text, std::size_t from = 0) const;
  // Every match, left to right, each after the last; `matches` is emptied first.
  void FindAll(std::u16string_view text, std::vector<PatternMatch>& matches) const;

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace kv

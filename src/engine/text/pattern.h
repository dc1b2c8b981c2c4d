// Regular expressions over the 16-bit units of a text, each compiled once, and searched with a
// limit on the work that one attempt may take, so that no text can stall the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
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

// What one search found: for each match the whole of it, then each group in order. Keep one
// between searches, and it allocates only while it grows.
class PatternMatches {
 public:
  std::size_t Count() const { return groups_ == 0 ? 0 : spans_.size() / groups_; }
  // Group 0 is the whole match.
  const TextSpan& Group(std::size_t match, std::size_t group) const {
    return spans_[match * groups_ + group];
  }
  // False when an attempt ran out of its limit: the matches before it are kept, and the text
  // after them was not searched.
  bool Complete() const { return complete_; }

 private:
  friend class Pattern;

  std::vector<TextSpan> spans_;
  std::size_t groups_ = 0;
  bool complete_ = true;
};

// Units are matched one by one, as they stand: a lone surrogate is a unit like any other, and \d
// and \s mean ASCII digits and spaces. Search a pattern from one thread at a time.
class Pattern {
 public:
  // Backtracking steps that one attempt may take, and the memory that it may use.
  static constexpr std::uint32_t kDefaultMatchLimit = 100'000;
  static constexpr std::uint32_t kHeapLimitKilobytes = 8 * 1024;

  struct Options {
    bool dotAll = false;  // a dot also matches a line break
    std::uint32_t matchLimit = kDefaultMatchLimit;
  };

  // Throws an Argument error that quotes the expression for one that does not compile.
  explicit Pattern(std::u16string_view expression, Options options);
  explicit Pattern(std::u16string_view expression) : Pattern(expression, Options{}) {}
  ~Pattern();
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  std::size_t GroupCount() const;

  // Every match from left to right, none overlapping the one before. After an empty match the
  // search goes on one unit further.
  void FindAll(std::u16string_view text, PatternMatches& found) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace kv

/*
 * Gives scripts a text type whose positions and lengths count UTF-16 units from 0. Arguments
 * arrive as ScriptString, the work is done on its units, and resulting texts go back as UTF-8
 * strings, so an edit yields a new text and leaves the old one alone. Short forms of a member fill
 * in the missing arguments and call a longer form, where the range is checked. Concat, Join and
 * Format instead build UTF-8 directly from a varying number of script values.
 */
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/aliases.h"
#include "engine/base/describe.h"
#include "engine/base/normalization.h"
#include "engine/base/unicode.h"
#include "script/class.h"

namespace kv {
namespace {

// What scripts make as String(...): a text counted in 16-bit units, as positions in texts are.
// The members take Lua strings as well, and give Lua strings.
struct ScriptString {
  static const Type kType;
  std::u16string text;
};

}  // namespace

namespace script {

// The unnamed namespace is closed and reopened around this, because a specialization belongs in a
// namespace that encloses its template. It also has to come before the registration that uses it.
template <>
struct Convert<ScriptString> : ConvertValue<ScriptString> {
  // A Lua string is converted to units here; anything else is left to ConvertValue, which deals
  // with String objects and with values that do not fit.
  static ScriptString Check(lua_State* l, int at) {
    if (KindAt(l, at) == Kind::String) return {ToUtf16(ToText(l, at).value())};
    return ConvertValue::Check(l, at);
  }
  // Has to agree with Check: a kind of value accepted here must be one that Check can convert.
  static bool Matches(lua_State* l, int at) {
    return KindAt(l, at) == Kind::String || ToValue(l, at, TypeOf<ScriptString>());
  }
};

}  // namespace script

namespace {

using Text = ScriptString;
using Units = std::u16string;

constexpr int kStringTypeCode = 18;
constexpr const char* kBadIndex =
    "Index was out of range. Must be non-negative and less than the size of the collection.";
constexpr const char* kBadRange = "Index and length must refer to a location within the string.";

std::string Utf8(const Units& units) { return ToUtf8(units); }
int Size(const Units& units) { return static_cast<int>(units.size()); }

void CheckRange(const Units& units, int index, int count) {
  // Subtracting the count avoids an overflow in index + count. For "abcd", index 2 and count 2
  // pass (2 > 2 is false), and count 3 raises (2 > 1). Index 4 with count 0 is a valid empty range
  // at the end.
  if (index < 0 || count < 0 || index > Size(units) - count)
    throw Error(ErrorKind::OutOfRange, kBadRange);
}

// A fixed set, so the answer does not depend on a locale. The range from tab to carriage return
// covers five control characters. U+200B, the zero width space, is not in the set, as its range
// ends at U+200A.
bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00a0' || c == u'\u0085' ||
         c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200a') || c == u'\u2028' || c == u'\u2029' ||
         c == u'\u202f' || c == u'\u205f' || c == u'\u3000';
}

// Case by code point: a pair of surrogates is mapped as one.
template <char32_t (*kMap)(char32_t)>
std::string MapCase(const Text& self) {
  return Utf8([&] {
    std::u32string points;
    const Units& units = self.text;
    for (std::size_t i = 0; i < units.size(); ++i) {
      char32_t c = units[i];
      // Only a high unit followed by a low one makes a pair; a lone surrogate goes through as a
      // point of its own. D801 DC28 gives 0x10000 + (1 << 10) + 0x28 = 0x10428, and ++i steps over
      // the second unit.
      if (c >= 0xd800 && c < 0xdc00 && i + 1 < units.size() && units[i + 1] >= 0xdc00 &&
          units[i + 1] < 0xe000) {
        c = 0x10000 + ((c - 0xd800) << 10) + (units[++i] - 0xdc00);
      }
      // One point maps to exactly one, so a letter cannot become two.
      points.push_back(kMap(c));
    }
    Units mapped;
    for (const char32_t c : points) {
      // The reverse of the pairing above: 0x10428 less 0x10000 is 0x428, whose upper bits give 1
      // and so D801, and whose low ten bits give 0x28 and so DC28.
      if (c >= 0x10000) {
        mapped.push_back(static_cast<char16_t>(0xd800 + ((c - 0x10000) >> 10)));
        mapped.push_back(static_cast<char16_t>(0xdc00 + ((c - 0x10000) & 0x3ff)));
      } else {
        mapped.push_back(static_cast<char16_t>(c));
      }
    }
    return mapped;
  }());
}

Text New(const Text& text) { return text; }
Text NewRepeated(int unit, int count) {
  if (count < 0) throw Error(ErrorKind::OutOfRange, "Count cannot be less than zero.");
  // The unit is cut to 16 bits, so a character above U+FFFF cannot be repeated this way. A count
  // of 0 gives an empty text.
  return {Units(static_cast<std::size_t>(count), static_cast<char16_t>(unit))};
}
Text NewFromUnits(std::vector<int> units) { return {Units(units.begin(), units.end())}; }

int GetTypeCode(const Text&) { return kStringTypeCode; }
std::vector<int> ToCharArrayRange(const Text& self, int start, int length) {
  CheckRange(self.text, start, length);
  return {self.text.begin() + start, self.text.begin() + start + length};
}
std::vector<int> ToCharArray(const Text& self) {
  return ToCharArrayRange(self, 0, Size(self.text));
}

// Each unit of `separators` separates; none at all means white space.
std::vector<std::string> SplitAtMost(const Text& self, const Text& separators, int count) {
  if (count < 0) throw Error(ErrorKind::OutOfRange, "Count cannot be less than zero.");
  const auto isSeparator = [&](char16_t c) {
    return separators.text.empty() ? IsWhiteSpace(c) : separators.text.find(c) != Units::npos;
  };
  std::vector<std::string> parts;
  if (count == 0) return parts;
  std::size_t begin = 0;
  // Splitting stops once count - 1 parts are made, and the rest goes whole into the last one:
  // "a,b,c" at "," with count 2 gives "a" and "b,c". Neighbouring separators leave empty parts, so
  // "a,,b" gives "a", "" and "b" when the count allows.
  for (std::size_t i = 0;
       i < self.text.size() && Size(Units()) + static_cast<int>(parts.size()) < count - 1; ++i) {
    if (isSeparator(self.text[i])) {
      parts.push_back(Utf8(self.text.substr(begin, i - begin)));
      begin = i + 1;
    }
  }
  parts.push_back(Utf8(self.text.substr(begin)));
  return parts;
}
std::vector<std::string> Split(const Text& self, const Text& separators) {
  // A text of n units holds at most n separators and so n + 1 parts, which means that this limit
  // never cuts the splitting short. An empty text gives one empty part.
  return SplitAtMost(self, separators, Size(self.text) + 1);
}

std::string SubstringFor(const Text& self, int start, int length) {
  CheckRange(self.text, start, length);
  return Utf8(self.text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}
std::string Substring(const Text& self, int start) {
  // A start past the end makes the length negative, which CheckRange refuses; a start exactly at
  // the end gives "".
  return SubstringFor(self, start, Size(self.text) - start);
}

// A null or empty `units` means white space, so TrimChars with an empty text does what Trim does.
// The second loop stops at `first`, so a text made up of nothing but trimmed units gives "" and
// the length cannot wrap below zero.
std::string TrimWith(const Text& self, const Units* units, bool start, bool end) {
  const auto trimmed = [&](char16_t c) {
    return units && !units->empty() ? units->find(c) != Units::npos : IsWhiteSpace(c);
  };
  std::size_t first = 0;
  std::size_t last = self.text.size();
  while (start && first < last && trimmed(self.text[first])) ++first;
  while (end && last > first && trimmed(self.text[last - 1])) --last;
  return Utf8(self.text.substr(first, last - first));
}
std::string Trim(const Text& self) { return TrimWith(self, nullptr, true, true); }
std::string TrimChars(const Text& self, const Text& units) {
  return TrimWith(self, &units.text, true, true);
}
std::string TrimStart(const Text& self) { return TrimWith(self, nullptr, true, false); }
std::string TrimStartChars(const Text& self, const Text& units) {
  return TrimWith(self, &units.text, true, false);
}
std::string TrimEnd(const Text& self) { return TrimWith(self, nullptr, false, true); }
std::string TrimEndChars(const Text& self, const Text& units) {
  return TrimWith(self, &units.text, false, true);
}

int Sign(int value) { return (value > 0) - (value < 0); }
// Only the sign of the result has a meaning; its size is up to the library. Units are compared as
// numbers, so a character above U+FFFF, whose first unit lies in D800 to DBFF, comes before
// U+FF01.
int CompareOrdinal(const Text& a, const Text& b) { return a.text.compare(b.text); }
int CompareTo(const Text& self, const Text& other) { return Sign(CompareOrdinal(self, other)); }
int Compare(const std::optional<Text>& a, const std::optional<Text>& b) {
  // Nil comes before every text, even an empty one (0 - 1 = -1), and two nils are equal.
  if (!a || !b) return Sign(static_cast<int>(a.has_value()) - static_cast<int>(b.has_value()));
  return CompareTo(*a, *b);
}
int CompareIgnoringCase(const std::optional<Text>& a, const std::optional<Text>& b,
                        bool ignoreCase) {
  // Nil is left to Compare, because MapCase needs a text to work on.
  if (!ignoreCase || !a || !b) return Compare(a, b);
  return Sign(MapCase<&ToLower>(*a).compare(MapCase<&ToLower>(*b)));
}

bool EndsWith(const Text& self, const Text& end) { return self.text.ends_with(end.text); }
bool StartsWith(const Text& self, const Text& start) { return self.text.starts_with(start.text); }
bool Contains(const Text& self, const Text& part) {
  return self.text.find(part.text) != Units::npos;
}

int IndexOfAnyFor(const Text& self, const Text& units, int start, int count) {
  CheckRange(self.text, start, count);
  // `units` is a set and not a sequence: "hello" with "lo" gives 2, the first unit that is either
  // of them.
  for (int i = start; i < start + count; ++i) {
    if (units.text.find(self.text[static_cast<std::size_t>(i)]) != Units::npos) return i;
  }
  return -1;
}
int IndexOfAnyFrom(const Text& self, const Text& units, int start) {
  return IndexOfAnyFor(self, units, start, Size(self.text) - start);
}
int IndexOfAny(const Text& self, const Text& units) { return IndexOfAnyFrom(self, units, 0); }

int IndexOfFor(const Text& self, const Text& part, int start, int count) {
  CheckRange(self.text, start, count);
  // Cutting the text off at the end of the range makes a match lie wholly inside it, while
  // positions still count from the start of the text. In "abcabc", "bc" from 2 with count 3
  // searches "abcab" and gives -1; count 4 gives 4.
  const Units window =
      self.text.substr(0, static_cast<std::size_t>(start) + static_cast<std::size_t>(count));
  const std::size_t found = window.find(part.text, static_cast<std::size_t>(start));
  return found == Units::npos ? -1 : static_cast<int>(found);
}
int IndexOfFrom(const Text& self, const Text& part, int start) {
  return IndexOfFor(self, part, start, Size(self.text) - start);
}
int IndexOf(const Text& self, const Text& part) { return IndexOfFrom(self, part, 0); }
int IndexOfUnitFor(const Text& self, int unit, int start, int count) {
  // A single unit is searched for as a text of length 1, so both kinds of search share their range
  // check and their answers.
  return IndexOfFor(self, {Units(1, static_cast<char16_t>(unit))}, start, count);
}
int IndexOfUnitFrom(const Text& self, int unit, int start) {
  return IndexOfUnitFor(self, unit, start, Size(self.text) - start);
}
int IndexOfUnit(const Text& self, int unit) { return IndexOfUnitFrom(self, unit, 0); }

// Backwards from `start`, which the match must end at or before.
int LastIndexOfFrom(const Text& self, const Text& part, int start) {
  // Has to come before the check of `start`, since no start is in range for an empty text.
  if (self.text.empty()) return part.text.empty() ? 0 : -1;
  if (start < 0 || start >= Size(self.text)) throw Error(ErrorKind::OutOfRange, kBadIndex);
  const std::size_t limit = static_cast<std::size_t>(start) + 1;
  // Without this the subtraction below would wrap to a huge position, and rfind would search the
  // whole text.
  if (part.text.size() > limit) return -1;
  // rfind limits where a match begins, so the part's length is taken off to limit where it ends.
  // In "abcabc", "bc" from 4 has limit 5 and may begin at 3 at the latest, which gives 1; from 5
  // it may begin at 4, which gives 4.
  const std::size_t found = self.text.rfind(part.text, limit - part.text.size());
  return found == Units::npos ? -1 : static_cast<int>(found);
}
int LastIndexOf(const Text& self, const Text& part) {
  return self.text.empty() ? (part.text.empty() ? 0 : -1)
                           : LastIndexOfFrom(self, part, Size(self.text) - 1);
}
int LastIndexOfUnitFrom(const Text& self, int unit, int start) {
  return LastIndexOfFrom(self, {Units(1, static_cast<char16_t>(unit))}, start);
}
int LastIndexOfUnit(const Text& self, int unit) {
  return self.text.empty() ? -1 : LastIndexOfUnitFrom(self, unit, Size(self.text) - 1);
}
int LastIndexOfAnyFrom(const Text& self, const Text& units, int start) {
  if (self.text.empty()) return -1;
  if (start < 0 || start >= Size(self.text)) throw Error(ErrorKind::OutOfRange, kBadIndex);
  // Like IndexOfAnyFor this treats `units` as a set, but it walks down from `start` itself to 0.
  for (int i = start; i >= 0; --i) {
    if (units.text.find(self.text[static_cast<std::size_t>(i)]) != Units::npos) return i;
  }
  return -1;
}
int LastIndexOfAny(const Text& self, const Text& units) {
  return self.text.empty() ? -1 : LastIndexOfAnyFrom(self, units, Size(self.text) - 1);
}

std::string NormalizeTo(const Text& self, int form) {
  return Normalize(Utf8(self.text), static_cast<NormalizationForm>(form));
}
std::string NormalizeC(const Text& self) {
  return NormalizeTo(self, static_cast<int>(NormalizationForm::FormC));
}
bool IsNormalizedTo(const Text& self, int form) {
  // A text counts as normalized when normalizing changes nothing, so the question costs as much as
  // the conversion.
  return NormalizeTo(self, form) == Utf8(self.text);
}
bool IsNormalized(const Text& self) { return NormalizeC(self) == Utf8(self.text); }

std::string RemoveFor(const Text& self, int start, int count) {
  CheckRange(self.text, start, count);
  Units units = self.text;
  units.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
  return Utf8(units);
}
std::string Remove(const Text& self, int start) {
  // Checked here so that the count handed on cannot be negative. A start equal to the length is
  // allowed and removes nothing.
  if (start < 0 || start > Size(self.text)) throw Error(ErrorKind::OutOfRange, kBadIndex);
  return RemoveFor(self, start, Size(self.text) - start);
}

std::string Pad(const Text& self, int width, int unit, bool left) {
  if (width < 0) throw Error(ErrorKind::OutOfRange, "Non-negative number required.");
  // `width` is the length of the whole result, and a text that is already as long comes back
  // uncut. Padding "7" on the left to 3 with "0" adds two units and gives "007".
  if (width <= Size(self.text)) return Utf8(self.text);
  const Units padding(static_cast<std::size_t>(width - Size(self.text)),
                      static_cast<char16_t>(unit));
  return Utf8(left ? padding + self.text : self.text + padding);
}
std::string PadLeft(const Text& self, int width) { return Pad(self, width, u' ', true); }
std::string PadLeftWith(const Text& self, int width, int unit) {
  return Pad(self, width, unit, true);
}
std::string PadRight(const Text& self, int width) { return Pad(self, width, u' ', false); }
std::string PadRightWith(const Text& self, int width, int unit) {
  return Pad(self, width, unit, false);
}

std::string Replace(const Text& self, const Text& from, const std::optional<Text>& to) {
  // An empty text would be found at `begin` each time without moving on, and the loop below would
  // not end.
  if (from.text.empty()) throw Error(ErrorKind::Argument, "String cannot be of zero length.");
  const Units with = to ? to->text : Units();
  Units result;
  std::size_t begin = 0;
  // The search goes on behind each match in the original text, so matches do not overlap and what
  // was put in is not searched again: "aaa" with "aa" replaced by "b" gives "ba". A nil `to`
  // removes the matches.
  for (std::size_t found; (found = self.text.find(from.text, begin)) != Units::npos;
       begin = found + from.text.size()) {
    result += self.text.substr(begin, found - begin);
    result += with;
  }
  result += self.text.substr(begin);
  return Utf8(result);
}
std::string ReplaceUnit(const Text& self, int from, int to) {
  Units units = self.text;
  std::ranges::replace(units, static_cast<char16_t>(from), static_cast<char16_t>(to));
  return Utf8(units);
}

std::string Insert(const Text& self, int index, const Text& part) {
  // An index equal to the length is allowed and appends.
  if (index < 0 || index > Size(self.text)) throw Error(ErrorKind::OutOfRange, kBadIndex);
  Units units = self.text;
  units.insert(static_cast<std::size_t>(index), part.text);
  return Utf8(units);
}

bool IsNullOrEmpty(const std::optional<Text>& text) { return !text || text->text.empty(); }
std::string Copy(const Text& text) { return Utf8(text.text); }
std::string Intern(const Text& text) { return Utf8(text.text); }  // Lua's strings are all interned
std::string IsInterned(const Text& text) { return Utf8(text.text); }

std::string TextOf(const ScriptValue& value) { return value.IsNil() ? "" : value.ToText(); }

// Values one by one, or the elements of a single table.
std::vector<ScriptValue> Spread(const Rest<ScriptValue>& values) {
  // Only a table that stands alone is spread; beside other values it counts as one value.
  if (values.size() == 1) {
    if (const ScriptTable* table = values[0].As<ScriptTable>()) return table->Elements();
  }
  return values;
}
std::string Concat(Rest<ScriptValue> values) {
  std::string text;
  for (const ScriptValue& value : Spread(values)) text += TextOf(value);
  return text;
}
std::string Join(const std::optional<Text>& separator, Rest<ScriptValue> values) {
  const std::string between = separator ? Utf8(separator->text) : "";
  std::string text;
  bool first = true;
  for (const ScriptValue& value : Spread(values)) {
    // The separator depends on the position and not on the text, so a nil among the values still
    // gets its place: "a", nil and "b" joined by "," give "a,,b".
    if (!first) text += between;
    text += TextOf(value);
    first = false;
  }
  return text;
}

// "{index[,alignment][:format]}", with "{{" and "}}" for braces. A number is given as the
// format asks: "F2", "N0", "D3", "X", or as Lua writes it when there is no format.
std::string FormatValue(const ScriptValue& value, std::string_view format) {
  // A value that is not a number ignores its format, so a text under "F2" is given unchanged.
  const double* number = value.As<double>();
  if (!number || format.empty()) return TextOf(value);
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  // -1 stands for no digits given, and the kind then picks its default: "F" writes 2.5 as "2.50",
  // while "D" and "X" write at least one digit.
  int digits = -1;
  if (format.size() > 1) {
    digits = 0;
    for (const char c : format.substr(1)) {
      // The bound is tested before another digit is taken in, so `digits` stays at 999 or below
      // and cannot overflow.
      if (c < '0' || c > '9' || digits > 99)
        throw Error(ErrorKind::Format, "Format specifier was invalid.");
      digits = digits * 10 + (c - '0');
    }
  }
  switch (kind) {
    case 'F':
    case 'N': return fmt::format("{:.{}f}", *number, digits < 0 ? 2 : digits);
    case 'D':
      // The cast drops the fraction, and zeros fill up to the digits asked for: 7.9 under "D3"
      // gives "007".
      return fmt::format("{:0{}d}", static_cast<long long>(*number), digits < 0 ? 1 : digits);
    case 'X': {
      const std::string hex =
          fmt::format("{:0{}X}", static_cast<long long>(*number), digits < 0 ? 1 : digits);
      // The letter's own case picks that of the digits: 255 gives "00FF" under "X4" and "ff" under
      // "x".
      return format[0] == 'x' ? [&] { std::string lower = hex; for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c))); return lower; }() : hex;
    }
    default: return TextOf(value);
  }
}

std::string Format(const Text& formatText, Rest<ScriptValue> arguments) {
  // Walking over bytes is enough: in UTF-8 the bytes of a character beyond ASCII are all 0x80 or
  // above, so none can pass for a brace, comma or colon.
  const std::string format = Utf8(formatText.text);
  const auto invalid = [] {
    return Error(ErrorKind::Format, "Input string was not in a correct format.");
  };
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces have to be looked for first, or "{{" would be taken for the start of an item
    // and "}}" for a stray brace.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      text += c;
      ++i;
      continue;
    }
    if (c == '}') throw invalid();
    if (c != '{') {
      text += c;
      continue;
    }
    // An item runs to the next closing brace. With 2.5 as the argument, "{0,5:F1}" has the spec
    // "0,5", the index "0" and the format "F1". The spec ends at the colon, so a comma inside the
    // format is not taken for an alignment.
    const std::size_t close = format.find('}', i);
    if (close == std::string::npos) throw invalid();
    const std::string_view item(format.data() + i + 1, close - i - 1);
    const std::string_view spec = item.substr(0, item.find(':'));
    const std::string_view valueFormat =
        item.find(':') == std::string_view::npos ? "" : item.substr(item.find(':') + 1);
    const std::string_view indexText = spec.substr(0, spec.find(','));
    // Only digits pass, so "{}", "{ 0}" and "{-1}" raise. At most six of them keep std::stoul
    // within its range.
    if (indexText.empty() || indexText.size() > 6 ||
        !std::ranges::all_of(indexText, [](char d) { return d >= '0' && d <= '9'; }))
      throw invalid();
    const std::size_t index = std::stoul(std::string(indexText));
    if (index >= arguments.size()) {
      throw Error(ErrorKind::Format,
                  "Index (zero based) must be greater than or equal to zero and less than the size "
                  "of the argument list.");
    }
    std::string value = FormatValue(arguments[index], valueFormat);
    if (spec.find(',') != std::string_view::npos) {
      const std::string alignText(spec.substr(spec.find(',') + 1));
      char* end = nullptr;
      const long alignment = std::strtol(alignText.c_str(), &end, 10);
      // The number has to reach the end of the text, so "5x" raises. strtol answers a number too
      // large for it with the nearest limit of long, which the bound of 1000 then refuses.
      if (alignText.empty() || *end != '\0' || alignment < -1000 || alignment > 1000)
        throw invalid();
      const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
      // The width counts units, not bytes: "é" takes two bytes but one unit, so a width of 3 adds
      // two spaces.
      const std::size_t length = ToUtf16(value).size();
      if (length < width) {
        const std::string padding(width - length, ' ');
        // A positive alignment puts the spaces in front, so 2.5 under "{0,5:F1}" becomes two
        // spaces and "2.5"; a negative one puts them behind.
        value.insert(alignment < 0 ? value.size() : 0, padding);
      }
    }
    text += value;
    // The loop's own ++i then steps past the closing brace.
    i = close;
  }
  return text;
}

bool Equal(const std::optional<Text>& a, const std::optional<Text>& b) {
  // Two nils are equal, but nil and "" are not. The first test settles the mixed case, so b is
  // read only when both are present.
  return a.has_value() == b.has_value() && (!a || a->text == b->text);
}
bool Unequal(const std::optional<Text>& a, const std::optional<Text>& b) { return !Equal(a, b); }

std::string Empty() { return ""; }
int Length(const Text& self) { return Size(self.text); }
// Gives the unit's number and not a text: "A" at 0 gives 65. A character above U+FFFF takes up two
// positions.
int GetItem(const Text& self, int index) {
  if (index < 0 || index >= Size(self.text)) throw Error(ErrorKind::OutOfRange, kBadIndex);
  return self.text[static_cast<std::size_t>(index)];
}

}  // namespace

const Type ScriptString::kType = Describe<ScriptString>("String");

// Functions named together are the overloads of one script member, such as IndexOf for a unit's
// number or for a text. The Invariant names share their function with the plain ones, so they give
// the same result. There is a GetItem but no SetItem, and Length has only a getter, so these
// members give a script no way to alter a text in place.
void Lua_String::reg(lua_State* l) {
  script::Class<Text>(l, "String")
      .Constructor<&New, &NewFromUnits, &NewRepeated>()
      .Method<&GetTypeCode>("GetTypeCode")
      .Method<&ToCharArray, &ToCharArrayRange>("ToCharArray")
      .Method<&Split, &SplitAtMost>("Split")
      .Method<&Substring, &SubstringFor>("Substring")
      .Method<&Trim, &TrimChars>("Trim")
      .Method<&TrimStart, &TrimStartChars>("TrimStart")
      .Method<&TrimEnd, &TrimEndChars>("TrimEnd")
      .Method<&CompareTo>("CompareTo")
      .Method<&EndsWith>("EndsWith")
      .Method<&IndexOfAny, &IndexOfAnyFrom, &IndexOfAnyFor>("IndexOfAny")
      .Method<&IndexOfUnit, &IndexOf, &IndexOfUnitFrom, &IndexOfFrom, &IndexOfUnitFor, &IndexOfFor>(
          "IndexOf")
      .Method<&LastIndexOfUnit, &LastIndexOf, &LastIndexOfUnitFrom, &LastIndexOfFrom>("LastIndexOf")
      .Method<&LastIndexOfAny, &LastIndexOfAnyFrom>("LastIndexOfAny")
      .Method<&Contains>("Contains")
      .Method<&NormalizeC, &NormalizeTo>("Normalize")
      .Method<&IsNormalized, &IsNormalizedTo>("IsNormalized")
      .Method<&Remove, &RemoveFor>("Remove")
      .Method<&PadLeft, &PadLeftWith>("PadLeft")
      .Method<&PadRight, &PadRightWith>("PadRight")
      .Method<&StartsWith>("StartsWith")
      .Method<&ReplaceUnit, &Replace>("Replace")
      .Method<&MapCase<&ToLower>>("ToLower")
      .Method<&MapCase<&ToLower>>("ToLowerInvariant")
      .Method<&MapCase<&ToUpper>>("ToUpper")
      .Method<&MapCase<&ToUpper>>("ToUpperInvariant")
      .Method<&Insert>("Insert")
      .Static<&Compare, &CompareIgnoringCase>("Compare")
      .Static<&CompareOrdinal>("CompareOrdinal")
      .Static<&IsNullOrEmpty>("IsNullOrEmpty")
      .Static<&Format>("Format")
      .Static<&Copy>("Copy")
      .Static<&Concat>("Concat")
      .Static<&Intern>("Intern")
      .Static<&IsInterned>("IsInterned")
      .Static<&Join>("Join")
      .Operator<&Equal>("op_Equality")
      .Operator<&Unequal>("op_Inequality")
      .StaticProperty<&Empty>("Empty")
      .Property<&Length>("Length")
      .GetItem<&GetItem>();
}

}  // namespace kv

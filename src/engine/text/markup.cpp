#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/text/html_color.h"

namespace kv {
namespace {

using Kind = TextUnit::Kind;

// Looking no further than this for a tag's end keeps the time linear.
constexpr std::size_t kMaxTagLength = 96;
constexpr char32_t kReplacement = 0xFFFD;

using TagBuffer = std::array<char, kMaxTagLength>;

// What stands between the leading '<' and its '>'; empty when that can be no tag.
std::string_view TagAt(std::u16string_view text, TagBuffer& buffer) {
  std::size_t length = 0;
  for (const char16_t unit : text.substr(1, buffer.size())) {
    if (unit == '>') return {buffer.data(), length};
    if (unit == '<' || unit < ' ' || unit > '~') break;
    buffer[length++] = static_cast<char>(unit);
  }
  return {};
}

// The value of "name=value", without any quotes.
std::optional<std::string_view> ValueOf(std::string_view name, std::string_view pair) {
  if (!pair.starts_with(name) || !pair.substr(name.size()).starts_with('=')) return std::nullopt;
  const std::string_view value = pair.substr(name.size() + 1);
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> NumberOf(std::string_view name, std::string_view pair, float limit) {
  const auto value = ValueOf(name, pair);
  if (!value) return std::nullopt;
  double number = 0;
  const char* end = value->data() + value->size();
  const auto [stop, error] = std::from_chars(value->data(), end, number);
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return static_cast<float>(std::clamp<double>(number, 0, limit));
}

// Attributes other than size and width are passed over.
std::optional<TextUnit> QuadOf(std::string_view tag, const TextStyle& style) {
  if (tag.ends_with('/')) tag.remove_suffix(1);
  if (tag.substr(0, tag.find(' ')) != "quad") return std::nullopt;
  TextUnit quad{.kind = Kind::Quad, .style = style};
  while (!tag.empty()) {
    const std::string_view word = tag.substr(0, tag.find(' '));
    quad.style.size = NumberOf("size", word, MarkupParser::kMaxSize).value_or(quad.style.size);
    quad.aspect = NumberOf("width", word, MarkupParser::kMaxQuadAspect).value_or(quad.aspect);
    tag.remove_prefix(std::min(word.size() + 1, tag.size()));
  }
  return quad;
}

template <class T>
bool Close(std::vector<T>& open) {
  if (open.empty()) return false;
  open.pop_back();
  return true;
}

bool Close(int& depth) {
  if (depth == 0) return false;
  --depth;
  return true;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

Kind KindOf(char32_t c) {
  if (c == '\n') return Kind::LineEnd;
  const bool control = (c < ' ' && c != '\t') || (c >= 0x7F && c < 0xA0);
  const bool zeroWidth =
      (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
  return control || zeroWidth ? Kind::Hidden : Kind::Character;
}

}  // namespace

void MarkupParser::Parse(std::u16string_view text, const TextStyle& base, bool readTags,
                         std::vector<TextUnit>& units) {
  base_ = base;
  colors_.clear();
  sizes_.clear();
  boldDepth_ = italicDepth_ = 0;
  units.clear();
  while (!text.empty()) {
    const std::size_t tagLength = readTags && text.front() == '<' ? ReadTag(text, units) : 0;
    text.remove_prefix(tagLength != 0 ? tagLength : ReadCharacter(text, units));
  }
}

std::size_t MarkupParser::ReadTag(std::u16string_view text, std::vector<TextUnit>& units) {
  TagBuffer buffer;
  const std::string_view tag = TagAt(text, buffer);
  const std::optional<TextUnit> quad = QuadOf(tag, Style());
  if (!quad && !ApplyStyleTag(tag)) return 0;
  const TextUnit hidden{.style = Style()};
  units.push_back(quad.value_or(hidden));
  units.insert(units.end(), tag.size() + 1, hidden);
  return tag.size() + 2;
}

std::size_t MarkupParser::ReadCharacter(std::u16string_view text,
                                        std::vector<TextUnit>& units) const {
  char32_t c = text[0];
  const bool pair = IsHighSurrogate(c) && text.size() > 1 && IsLowSurrogate(text[1]);
  if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (text[1] - 0xDC00U);
  if (IsHighSurrogate(c) || IsLowSurrogate(c)) c = kReplacement;
  units.push_back({.kind = KindOf(c), .codePoint = c, .style = Style()});
  if (pair) units.push_back({.style = Style()});
  return pair ? 2 : 1;
}

bool MarkupParser::ApplyStyleTag(std::string_view tag) {
  if (tag == "/b") return Close(boldDepth_);
  if (tag == "/i") return Close(italicDepth_);
  if (tag == "/size") return Close(sizes_);
  if (tag == "/color") return Close(colors_);

  if (tag == "b") {
    ++boldDepth_;
  } else if (tag == "i") {
    ++italicDepth_;
  } else if (const auto size = NumberOf("size", tag, kMaxSize)) {
    sizes_.push_back(*size);
  } else if (auto color = ParseHtmlColor(ValueOf("color", tag).value_or(""))) {
    color->a *= base_.color.a;  // so that a text fades as a whole
    colors_.push_back(*color);
  } else {
    return false;
  }
  return true;
}

TextStyle MarkupParser::Style() const {
  TextStyle style = base_;
  if (!colors_.empty()) style.color = colors_.back();
  if (!sizes_.empty()) style.size = sizes_.back();
  if (boldDepth_ > 0) style.fontStyle = style.fontStyle | FontStyle::Bold;
  if (italicDepth_ > 0) style.fontStyle = style.fontStyle | FontStyle::Italic;
  return style;
}

}  // namespace kv

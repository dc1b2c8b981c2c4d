/*
 * Parse walks the text from its front: ReadTag takes a valid tag, otherwise ReadCharacter takes
 * one character. Both append as many units as they consume, so an index into the units is also an
 * index into the text, and sprites and links are recorded by it. Open tags live in stacks and
 * counters that Style folds into the style of the next unit. A tag that no reader accepts leaves
 * this state as it was and is shown as text.
 */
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
  // Only printable ASCII is taken, so the cast to char loses nothing. A second '<' gives up the
  // first one: in "<<b>" the first is shown and "<b>" is still read.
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
  // For the name "size", "size=12" gives "12" and "sizes=12" gives none, because '=' must follow
  // at once.
  if (!pair.starts_with(name) || !pair.substr(name.size()).starts_with('=')) return std::nullopt;
  const std::string_view value = pair.substr(name.size() + 1);
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Refuses a value with anything left over, such as "12px", and clamps the rest: with a limit of
// 500, "900" gives 500 and "-3" gives 0.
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
  // The first word, "quad" itself, matches neither attribute and falls through. What is not given
  // keeps the size of the surrounding style and the unit's default aspect.
  while (!tag.empty()) {
    const std::string_view word = tag.substr(0, tag.find(' '));
    quad.style.size = NumberOf("size", word, MarkupParser::kMaxSize).value_or(quad.style.size);
    quad.aspect = NumberOf("width", word, MarkupParser::kMaxQuadAspect).value_or(quad.aspect);
    // The last word has no space after it, hence the bound.
    tag.remove_prefix(std::min(word.size() + 1, tag.size()));
  }
  return quad;
}

// False for a closing tag with nothing open, which ReadTag then leaves to be shown as text.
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

// Hidden characters still become units, so that the count goes on matching the text.
Kind KindOf(char32_t c) {
  if (c == '\n') return Kind::LineEnd;
  const bool control = (c < ' ' && c != '\t') || (c >= 0x7F && c < 0xA0);
  const bool zeroWidth =
      (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
  return control || zeroWidth ? Kind::Hidden : Kind::Character;
}

}  // namespace

void MarkupParser::Parse(std::u16string_view text, const TextStyle& base, bool readTags,
                         std::vector<TextUnit>& units, bool readSpritesAndLinks) {
  // Everything from the last text is reset here, while the vectors keep their memory. Style reads
  // base_, so it must be set before the first unit is made.
  base_ = base;
  readSpritesAndLinks_ = readSpritesAndLinks;
  colors_.clear();
  sizes_.clear();
  sprites_.clear();
  links_.clear();
  linkOpen_ = false;
  boldDepth_ = italicDepth_ = 0;
  units.clear();
  while (!text.empty()) {
    const std::size_t tagLength = readTags && text.front() == '<' ? ReadTag(text, units) : 0;
    // ReadCharacter consumes at least one unit, so the loop always comes to its end.
    text.remove_prefix(tagLength != 0 ? tagLength : ReadCharacter(text, units));
  }
  if (linkOpen_) links_.back().end = units.size();
}

// Returns 0, with no unit appended, when this is no tag. Otherwise the readers are tried in turn
// and the first to accept wins, so a tag changes the state once.
std::size_t MarkupParser::ReadTag(std::u16string_view text, std::vector<TextUnit>& units) {
  TagBuffer buffer;
  const std::string_view tag = TagAt(text, buffer);
  // With its two brackets.
  const std::size_t length = tag.size() + 2;
  std::optional<TextUnit> picture = QuadOf(tag, Style());
  if (!picture && readSpritesAndLinks_) picture = SpriteOf(tag, units.size());
  if (!picture && !ApplyStyleTag(tag) &&
      !(readSpritesAndLinks_ && ApplyLinkTag(tag, units.size(), length))) {
    return 0;
  }
  // Made after the tag was applied, so it already has the new style. A picture takes the first
  // unit and hidden ones fill up the rest: "<b>" gives three hidden units.
  const TextUnit hidden{.style = Style()};
  units.push_back(picture.value_or(hidden));
  units.insert(units.end(), length - 1, hidden);
  return length;
}

std::size_t MarkupParser::ReadCharacter(std::u16string_view text,
                                        std::vector<TextUnit>& units) const {
  char32_t c = text[0];
  const bool pair = IsHighSurrogate(c) && text.size() > 1 && IsLowSurrogate(text[1]);
  // For example, D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
  if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (text[1] - 0xDC00U);
  // A joined pair is above the surrogates by now, so this meets only lone ones.
  if (IsHighSurrogate(c) || IsLowSurrogate(c)) c = kReplacement;
  units.push_back({.kind = KindOf(c), .codePoint = c, .style = Style()});
  // Stands for the second half of the pair, to keep the indexes in step.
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
  } else if (const auto size = SizeOf(tag)) {
    sizes_.push_back(*size);
  } else if (auto color = ParseHtmlColor(ValueOf("color", tag).value_or(""))) {
    // A base alpha of 0.5 turns a tag's alpha of 0.5 into 0.25. The base is used, not the
    // enclosing colour, so nested tags do not fade further.
    color->a *= base_.color.a;  // so that a text fades as a whole
    colors_.push_back(*color);
  } else {
    return false;
  }
  return true;
}

// A percentage is of the base size, not of an enclosing tag's: with a base of 20, "size=150%"
// gives 30 at any depth.
std::optional<float> MarkupParser::SizeOf(std::string_view tag) const {
  if (!readSpritesAndLinks_ || !tag.ends_with('%')) return NumberOf("size", tag, kMaxSize);
  tag.remove_suffix(1);
  const auto percent = NumberOf("size", tag, kMaxSize * 100);
  if (!percent) return std::nullopt;
  return std::min(base_.size * *percent / 100, kMaxSize);
}

// Its quad, or a hidden unit for a sprite that is not there; none for another tag.
std::optional<TextUnit> MarkupParser::SpriteOf(std::string_view tag, std::size_t unit) {
  const std::string_view first = tag.substr(0, tag.find(' '));
  const auto name = ValueOf("sprite", first);
  if (!name) return std::nullopt;
  // The index is 0 unless an attribute sets it, so a bare sprite tag shows the first sprite.
  SpriteTag sprite{unit, SpriteAsset::Find(*name), 0};
  for (tag.remove_prefix(first.size()); !tag.empty();) {
    // Skips a run of spaces; when nothing else is left, it takes the rest and the loop ends.
    tag.remove_prefix(std::min(tag.find_first_not_of(' '), tag.size()));
    const std::string_view word = tag.substr(0, tag.find(' '));
    if (const auto index = ValueOf("index", word)) {
      const char* end = index->data() + index->size();
      // Text after the number makes the index -1, which SpriteAt answers with null.
      if (std::from_chars(index->data(), end, sprite.index).ptr != end) sprite.index = -1;
    } else if (const auto named = ValueOf("name", word); named && sprite.asset) {
      sprite.index = sprite.asset->IndexOf(*named);
    }
    tag.remove_prefix(word.size());
  }

  const Sprite* picture = sprite.asset ? sprite.asset->SpriteAt(sprite.index) : nullptr;
  const Rect rect = picture ? picture->GetRect() : Rect();
  // An empty rect would also divide by zero below. A unit is returned rather than none, so that
  // the tag is consumed and not shown.
  if (!picture || !picture->GetTexture() || rect.width <= 0 || rect.height <= 0) {
    return TextUnit{.style = Style()};
  }
  // Recorded only along with a quad, so each entry's unit index points at a quad.
  sprites_.push_back(std::move(sprite));
  return TextUnit{.kind = Kind::Quad,
                  .style = Style(),
                  .aspect = std::min(rect.width / rect.height, kMaxQuadAspect)};
}

// The unit is the index of the tag's own first unit, not yet appended. In "ab<link=x>cd</link>"
// the link tag is at 2 with length 8, so the link begins at 10, and the closing tag at 12 ends it.
bool MarkupParser::ApplyLinkTag(std::string_view tag, std::size_t unit, std::size_t length) {
  if (tag == "/link") {
    if (!linkOpen_) return false;
    links_.back().end = unit;
    linkOpen_ = false;
    return true;
  }
  const auto id = ValueOf("link", tag);
  if (!id) return false;
  // Links do not nest: a new one ends the open one where its tag starts.
  if (linkOpen_) links_.back().end = unit;
  links_.push_back({std::string(*id), unit + length, unit + length});
  linkOpen_ = true;
  return true;
}

// The innermost colour and size win, while bold and italic add to the base's font style and hold
// until their last opening tag is closed.
TextStyle MarkupParser::Style() const {
  TextStyle style = base_;
  if (!colors_.empty()) style.color = colors_.back();
  if (!sizes_.empty()) style.size = sizes_.back();
  if (boldDepth_ > 0) style.fontStyle = style.fontStyle | FontStyle::Bold;
  if (italicDepth_ > 0) style.fontStyle = style.fontStyle | FontStyle::Italic;
  return style;
}

}  // namespace kv

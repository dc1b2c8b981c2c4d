// Reads the tags of a text: <b>, <i>, <color=c> and <size=n> with their closing tags, and
// <quad size=n width=n/>.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text_unit.h"

namespace kv {

// What is no valid tag, or closes nothing, is shown as it stands. A tag left open holds to the end.
// Keep a parser between texts, and it allocates only while it grows.
class MarkupParser {
 public:
  static constexpr float kMaxSize = 500;
  static constexpr float kMaxQuadAspect = 100;

  // Gives one unit for each of the text's. A lone surrogate reads as U+FFFD.
  void Parse(std::u16string_view text, const TextStyle& base, bool readTags,
             std::vector<TextUnit>& units);

 private:
  // Both append the units of what the text starts with, and tell how many.
  std::size_t ReadTag(std::u16string_view text, std::vector<TextUnit>& units);
  std::size_t ReadCharacter(std::u16string_view text, std::vector<TextUnit>& units) const;

  bool ApplyStyleTag(std::string_view tag);
  TextStyle Style() const;

  TextStyle base_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
  int italicDepth_ = 0;
};

}  // namespace kv

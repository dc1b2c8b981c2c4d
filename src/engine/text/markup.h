// Reads the tags of a text: <b>, <i>, <color=c> and <size=n> with their closing tags, and
// <quad size=n width=n/>. Texts on distance fields also read <size=n%>, <sprite="asset" index=n>
// (or name="sprite") and <link=id> with </link>.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/sprite_asset.h"
#include "engine/text/text_unit.h"

namespace kv {

// The picture of a sprite tag, for the quad unit that keeps room for it.
struct SpriteTag {
  std::size_t unit = 0;
  Handle<SpriteAsset> asset;
  int index = 0;
};

// The units from a link tag to its end, or to the next link tag.
struct LinkTag {
  std::string id;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// What is no valid tag, or closes nothing, is shown as it stands. A tag left open holds to the end.
// Keep a parser between texts, and it allocates only while it grows.
class MarkupParser {
 public:
  static constexpr float kMaxSize = 500;
  static constexpr float kMaxQuadAspect = 100;

  // Gives one unit for each of the text's. A lone surrogate reads as U+FFFD. A sprite tag whose
  // sprite cannot be found shows nothing and keeps no room.
  void Parse(std::u16string_view text, const TextStyle& base, bool readTags,
             std::vector<TextUnit>& units, bool readSpritesAndLinks = false);

  // Those of the last text, in its order.
  const std::vector<SpriteTag>& Sprites() const { return sprites_; }
  const std::vector<LinkTag>& Links() const { return links_; }

 private:
  // Both append the units of what the text starts with, and tell how many.
  std::size_t ReadTag(std::u16string_view text, std::vector<TextUnit>& units);
  std::size_t ReadCharacter(std::u16string_view text, std::vector<TextUnit>& units) const;

  bool ApplyStyleTag(std::string_view tag);
  std::optional<float> SizeOf(std::string_view tag) const;
  std::optional<TextUnit> SpriteOf(std::string_view tag, std::size_t unit);
  bool ApplyLinkTag(std::string_view tag, std::size_t unit, std::size_t length);
  TextStyle Style() const;

  bool readSpritesAndLinks_ = false;
  std::vector<SpriteTag> sprites_;
  std::vector<LinkTag> links_;
  bool linkOpen_ = false;
  TextStyle base_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
  int italicDepth_ = 0;
};

}  // namespace kv

// How a text is to be laid out.
#pragma once

#include "engine/text/text_style.h"

namespace kv {

class Font;

// clang-format off
enum class TextAnchor {
  UpperLeft,  UpperCenter,  UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft,  LowerCenter,  LowerRight,
};
// clang-format on

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };  // the first line is never cut off

struct TextGenerationSettings {
  Font* font = nullptr;
  Color color = kWhite;
  int fontSize = 14;
  float lineSpacing = 1;
  bool richText = true;
  float scaleFactor = 1;  // pixels for each unit of the sizes and the extents
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Vector2 generationExtents{0, 0};
  Vector2 pivot{0, 0};  // the origin, as shares of the extents from their lower left corner
  // Glyphs from the font's distance fields, and the further tags of such texts (markup.h).
  bool distanceField = false;
};

template <>
constexpr std::string_view ValueTypeName<TextGenerationSettings>() {
  return "Engine.TextGenerationSettings";
}

}  // namespace kv

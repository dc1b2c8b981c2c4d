// Text drawn from the font's distance fields, which stays crisp at any size and scale.
#pragma once

#include <string>

#include "engine/text/text_generator.h"
#include "engine/ui/graphics/graphic.h"

namespace kv {

class Camera;

// Scripts know it as "Sdf.SdfText"; the component to add is SdfTextUI. It shares the font, the
// line breaking and the tags of the toolkit's text, and also reads <size=n%>, sprite tags such as
// <sprite="SpriteAsset0" index=2> and links, <link=id>...</link>, that a point can be looked up in.
class SdfText : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  // Not virtual: a class that rewrites what it is given hides these.
  const std::u16string& GetText() const { return text_; }
  void SetText(std::u16string text) { Change(text_, std::move(text)); }

  Font* GetFont() const;  // null on a machine without fonts
  float FontSize() const { return fontSize_; }
  FontStyle GetFontStyle() const { return fontStyle_; }
  TextAnchor Alignment() const { return alignment_; }
  float LineSpacing() const { return lineSpacing_; }
  bool RichText() const { return richText_; }
  bool WordWrapping() const { return wordWrapping_; }
  VerticalWrapMode OverflowMode() const { return overflowMode_; }
  void SetFontSize(float size) { Change(fontSize_, size); }
  void SetFontStyle(FontStyle style) { Change(fontStyle_, style); }
  void SetAlignment(TextAnchor alignment) { Change(alignment_, alignment); }
  void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
  void SetRichText(bool rich) { Change(richText_, rich); }
  void SetWordWrapping(bool wrapping) { Change(wordWrapping_, wrapping); }
  void SetOverflowMode(VerticalWrapMode mode) { Change(overflowMode_, mode); }

  // The width that needs no wrapping, and the height that is needed at the present width.
  float PreferredWidth();
  float PreferredHeight();

  // Sizes are rounded to whole pixels.
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // What the generator gives is in pixels: divide it by this.
  float PixelsPerUnit() const;
  // As of the last mesh rebuild.
  const TextGenerator& TextInfo() const { return generator_; }

  // The links of the text as last drawn, in its order.
  int LinkCount() const { return static_cast<int>(generator_.Links().size()); }
  std::string LinkId(int link) const;  // empty for none
  // The link drawn at a point of the screen, seen through the camera of the canvas (null for an
  // overlay); -1 for none.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

 protected:
  TextGenerator generator_;

 private:
  template <class T>
  void Change(T& member, T value) {
    if (member == value) return;
    member = std::move(value);
    SetVerticesDirty();
  }

  std::u16string text_;
  float fontSize_ = 36;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool richText_ = true;
  bool wordWrapping_ = true;
  VerticalWrapMode overflowMode_ = VerticalWrapMode::Overflow;

  TextGenerator layoutGenerator_;
};

}  // namespace kv

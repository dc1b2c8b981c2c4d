// The graphic that shows a text.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/text/text_generator.h"
#include "engine/ui/graphics/graphic.h"

namespace kv {

class Text : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  virtual const std::u16string& GetText() const;
  virtual void SetText(std::u16string text);

  Font* GetFont() const;  // null on a machine without fonts
  int FontSize() const { return fontSize_; }
  FontStyle GetFontStyle() const { return fontStyle_; }
  TextAnchor Alignment() const { return alignment_; }
  float LineSpacing() const { return lineSpacing_; }
  bool SupportRichText() const { return supportRichText_; }
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
  void SetFontSize(int size) { Change(fontSize_, size); }
  void SetFontStyle(FontStyle style) { Change(fontStyle_, style); }
  void SetAlignment(TextAnchor alignment) { Change(alignment_, alignment); }
  void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
  void SetSupportRichText(bool support) { Change(supportRichText_, support); }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { Change(horizontalOverflow_, mode); }
  void SetVerticalOverflow(VerticalWrapMode mode) { Change(verticalOverflow_, mode); }

  // The width that needs no wrapping, and the height that is needed at the present width.
  virtual float PreferredWidth();
  virtual float PreferredHeight();

  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // What generators give is in pixels: divide it by this.
  float PixelsPerUnit() const;
  TextGenerator& CachedTextGenerator() { return generator_; }  // as of the last mesh rebuild
  TextGenerator& CachedTextGeneratorForLayout() { return layoutGenerator_; }

  Texture* MainTexture() const override;

 protected:
  void OnPopulateMesh(MeshBuilder& toFill) override;
  void OnEnable() override;
  void OnDisable() override;

  // Set while the mesh is made: the generator copes with the rebuilds that it causes itself.
  bool ignoresAtlasRebuilds_ = false;

 private:
  template <class T>
  void Change(T& member, T value) {
    if (member == value) return;
    member = std::move(value);
    SetVerticesDirty();
  }

  std::u16string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool supportRichText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;

  TextGenerator generator_;
  TextGenerator layoutGenerator_;
  Action atlasListener_;
};

}  // namespace kv

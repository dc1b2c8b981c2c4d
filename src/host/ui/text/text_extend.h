// The text component of the user interface: the toolkit's text with size tiers, gradients, shadow
// and outline from script calls, a custom bold and a vertical mode.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/graphics/shadow.h"
#include "engine/ui/graphics/text.h"
#include "host/ui/text/vertical_text_layout.h"

namespace kv {

// Glyphs are rasterised at a tier size and shown at the real font size: the layout is enlarged by
// UpScale = tier size / real size before generation, and every position shrunk by it afterwards,
// so that they are sampled from a larger font texture. A real size of 0 shows nothing, and makes
// UpScale 0.
class TextExtend : public Text {
  KV_TYPE(Text)

 public:
  // The size at which glyphs are rasterised. Any other stored value stands for the real size.
  enum class FontSizeType {
    FontSize_Origin = 0,  // the real size
    FontSize_32 = 1,
    FontSize_48 = 2,
    FontSize_64 = 3,
    FontSize_Default = 4,  // s_DefaultFontSize
  };
  enum class TextShowMode {
    ShowMode_Normal = 0,
    ShowMode_Vertical = 1,  // one glyph to a cell, in columns from right to left
  };

  static constexpr int kMaxRealFontSize = 300;

  static inline int s_DefaultFontSize = 32;
  static inline float s_ActualLineSpace = 0.9F;  // times the line spacing of every text
  static inline Vector2 s_CustomBoldOffset{0.3F, -0.3F};
  static inline const std::u16string s_NoBreakingSpace = u"\u00A0";

  // Glyph corner colours of the gradient. Writing one does not rebuild the mesh.
  Color m_TopLeftColor = kWhite;
  Color m_TopRightColor = kWhite;
  Color m_BottomLeftColor = kWhite;
  Color m_BottomRightColor = kWhite;

  FontSizeType GetFontSizeType() const { return m_FontSizeType; }
  void SetFontSizeType(FontSizeType type);
  int GetRealFontSize() const { return m_RealFontSize; }
  void SetRealFontSize(int size);  // clamped to 0 to 300
  bool GetEnableGradientColor() const { return m_GradientColor; }
  void SetEnableGradientColor(bool enable);
  bool GetEnableReverseTriangle() const { return m_ReverseTriangle; }
  void SetEnableReverseTriangle(bool enable) { m_ReverseTriangle = enable; }  // at the next rebuild
  bool GetEnableCustomBold() const { return m_CustomBold; }
  void SetEnableCustomBold(bool enable);
  bool GetSupportShadow() const { return m_SupportShadow; }
  void SetSupportShadow(bool support);
  bool GetSupportOutline() const { return m_SupportOutline; }
  void SetSupportOutline(bool support);
  float GetAlpha() const { return GetColor().a; }
  void SetAlpha(float alpha);                // clamped to 0 to 1
  float UpScale() const { return upScale; }  // as last computed

  const std::u16string& GetText() const override;
  void SetText(std::u16string text) override;
  float PreferredWidth() override;
  float PreferredHeight() override;

  void SetGradientColor(Color tlColor, Color trColor, Color blColor, Color brColor);
  // HTML-style colours; when one does not parse, the corners stay as they were.
  void SetGradientColor(std::string_view tlColorStr, std::string_view trColorStr,
                        std::string_view blColorStr, std::string_view brColorStr);

  // The toolkit's settings for the extents enlarged by UpScale, which this recomputes.
  TextGenerationSettings GetGenerationSettings(Vector2 extents);
  void VerticalModeUpdateLayout();  // the column count, without a mesh

  // Each turns its effect on, and adds one when there is none.
  void SetShadowParam(Color effectColor, Vector2 effectDistance, bool useGraphicAlpha);
  void SetOutlineParam(Color effectColor, Vector2 effectDistance, bool useGraphicAlpha);
  // An effect of another object is ignored.
  void SetShadowComponent(Shadow& shadowComponent);
  void SetOutlineComponent(Outline& outlineComponent);

  // Both take effect when a text applies its tier again.
  static void SetDefaultUpFontSize(int size) { s_DefaultFontSize = size; }
  static void SetActualLineSpace(float lineSpace) { s_ActualLineSpace = lineSpace; }

 protected:
  void OnEnable() override;
  void OnPopulateMesh(MeshBuilder& toFill) override;

  int m_RealFontSize = 20;
  // Asked for every generated vertex, by index, while the mesh is made; false drops it.
  std::function<bool(int)> vertexInvalidAction;

 private:
  int GetFontSize() const;
  void ComputeUpScale();
  void CheckUIEffect();
  void CheckCustomBold();
  void NormalModePopulateMesh(MeshBuilder& toFill);
  void VerticalModePopulateMesh(MeshBuilder& toFill);
  TextGenerationSettings VerticalModeSettings();
  void GenerateTextMesh(std::u16string_view text, const TextGenerationSettings& settings,
                        MeshBuilder& toFill);

  TextShowMode m_ShowMode = TextShowMode::ShowMode_Normal;
  bool m_GradientColor = false;
  bool m_ReverseTriangle = false;
  bool m_CustomBold = false;
  FontSizeType m_FontSizeType = FontSizeType::FontSize_Default;
  VerticalTextLayout m_VerticalTextLayout;
  float m_VerticalSpace = 1;    // row pitch of the vertical mode, in cells
  float m_HorizontalSpace = 1;  // its column pitch
  bool m_SupportShadow = false;
  Handle<Shadow> m_ShadowComponent;
  bool m_SupportOutline = false;
  Handle<Outline> m_OutlineComponent;
  float upScale = 1;
  std::array<UIVertex, 4> m_TempVerts{};  // the quad being made
};

}  // namespace kv

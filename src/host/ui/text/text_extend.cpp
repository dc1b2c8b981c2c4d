/*
 * Draws text from glyphs made at a tier size and shrunk to the real size, and keeps a shadow and
 * an outline component in step with their switches. GetGenerationSettings recomputes upScale and
 * enlarges the extents by it; the generator then makes the quads, and GenerateTextMesh divides
 * their positions by the same upScale. In vertical mode m_VerticalTextLayout afterwards moves
 * those quads into columns. Setters of size and gradient mark the vertices dirty and leave the
 * work to OnPopulateMesh, while the effect switches act at once through CheckUIEffect.
 */
#include "host/ui/text/text_extend.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "engine/base/scoped_value.h"
#include "engine/scene/scene_object.h"
#include "engine/text/html_color.h"

namespace kv {

// m_ShowMode has no setter, so its value comes in through this description. Values worked out from
// others, such as upScale and the grid of the vertical layout, are left out.
const Type TextExtend::kType = Describe<TextExtend>("TextExtend")
                                   .Field<&TextExtend::m_ShowMode>("m_ShowMode")
                                   .Field<&TextExtend::m_GradientColor>("m_GradientColor")
                                   .Field<&TextExtend::m_ReverseTriangle>("m_ReverseTriangle")
                                   .Field<&TextExtend::m_CustomBold>("m_CustomBold")
                                   .Field<&TextExtend::m_FontSizeType>("m_FontSizeType")
                                   .Field<&TextExtend::m_TopLeftColor>("m_TopLeftColor")
                                   .Field<&TextExtend::m_TopRightColor>("m_TopRightColor")
                                   .Field<&TextExtend::m_BottomLeftColor>("m_BottomLeftColor")
                                   .Field<&TextExtend::m_BottomRightColor>("m_BottomRightColor")
                                   .Field<&TextExtend::m_VerticalSpace>("m_VerticalSpace")
                                   .Field<&TextExtend::m_HorizontalSpace>("m_HorizontalSpace")
                                   .Field<&TextExtend::m_RealFontSize>("m_RealFontSize")
                                   .Field<&TextExtend::m_SupportShadow>("m_SupportShadow")
                                   .Field<&TextExtend::m_ShadowComponent>("m_ShadowComponent")
                                   .Field<&TextExtend::m_SupportOutline>("m_SupportOutline")
                                   .Field<&TextExtend::m_OutlineComponent>("m_OutlineComponent");

void TextExtend::SetFontSizeType(FontSizeType type) {
  // The type goes in first, because GetFontSize reads it to find the tier.
  m_FontSizeType = type;
  SetFontSize(GetFontSize());
  SetVerticesDirty();
}

// The font size of the toolkit's text stays at the tier.
void TextExtend::SetRealFontSize(int size) {
  m_RealFontSize = std::clamp(size, 0, kMaxRealFontSize);
  SetVerticesDirty();
}

void TextExtend::SetEnableGradientColor(bool enable) {
  m_GradientColor = enable;
  SetVerticesDirty();
}

void TextExtend::SetEnableCustomBold(bool enable) {
  // exchange hands back the old value, so setting the same state again leaves the outline's
  // distance and colour alone.
  if (std::exchange(m_CustomBold, enable) != enable) CheckCustomBold();
}

void TextExtend::SetSupportShadow(bool support) {
  if (std::exchange(m_SupportShadow, support) != support) CheckUIEffect();
}

void TextExtend::SetSupportOutline(bool support) {
  if (std::exchange(m_SupportOutline, support) != support) CheckUIEffect();
}

void TextExtend::SetAlpha(float alpha) {
  Color color = GetColor();
  color.a = std::clamp(alpha, 0.0F, 1.0F);
  SetColor(color);
}

const std::u16string& TextExtend::GetText() const { return Text::GetText(); }
void TextExtend::SetText(std::u16string text) { Text::SetText(std::move(text)); }

void TextExtend::SetGradientColor(Color tlColor, Color trColor, Color blColor, Color brColor) {
  m_GradientColor = true;
  m_TopLeftColor = tlColor;
  m_TopRightColor = trColor;
  m_BottomLeftColor = blColor;
  m_BottomRightColor = brColor;
  SetVerticesDirty();
}

void TextExtend::SetGradientColor(std::string_view tlColorStr, std::string_view trColorStr,
                                  std::string_view blColorStr, std::string_view brColorStr) {
  m_GradientColor = true;
  // The colours gather here first, so a bad third string cannot leave two corners changed and two
  // not. The gradient is on by then in either case, and on failure shows the old corners.
  std::array<Color, 4> corners;
  const std::array texts{tlColorStr, trColorStr, blColorStr, brColorStr};
  std::size_t parsed = 0;
  for (; parsed < texts.size(); ++parsed) {
    const std::optional<Color> color = ParseHtmlColor(texts[parsed]);
    if (!color) break;
    corners[parsed] = *color;
  }
  if (parsed == texts.size()) {
    std::tie(m_TopLeftColor, m_TopRightColor, m_BottomLeftColor, m_BottomRightColor) =
        std::tuple(corners[0], corners[1], corners[2], corners[3]);
  } else {
    Log::Error("梯度颜色设定有问题!!!");
  }
  SetVerticesDirty();
}

int TextExtend::GetFontSize() const {
  switch (m_FontSizeType) {
    case FontSizeType::FontSize_Origin: return m_RealFontSize;
    case FontSizeType::FontSize_32: return 32;
    case FontSizeType::FontSize_48: return 48;
    case FontSizeType::FontSize_64: return 64;
    case FontSizeType::FontSize_Default: return s_DefaultFontSize;
  }
  // Reached by a stored number outside the enum, such as 7.
  return m_RealFontSize;
}

void TextExtend::OnEnable() {
  Text::OnEnable();
  // The default tier is static and may have changed since the text was last enabled, so the size
  // is applied again. ComputeUpScale comes after it, as the ratio is taken from the size set here.
  SetFontSize(GetFontSize());
  ComputeUpScale();
}

// Without a real size the ratio has no value; it reads 0, and nothing is drawn.
void TextExtend::ComputeUpScale() {
  // Tier 32 and real size 20 give 1.6. Code that divides by the ratio has to test it for 0 first.
  upScale = m_RealFontSize > 0 && FontSize() > 0
                ? static_cast<float>(FontSize()) / static_cast<float>(m_RealFontSize)
                : 0;
}

TextGenerationSettings TextExtend::GetGenerationSettings(Vector2 extents) {
  // At ratio 1.6 a rectangle 100 wide is laid out as 160, so the larger glyphs get room in
  // proportion. Callers must read upScale after this call, since it may change here.
  ComputeUpScale();
  TextGenerationSettings settings = Text::GetGenerationSettings(extents * upScale);
  settings.lineSpacing *= s_ActualLineSpace;
  return settings;
}

float TextExtend::PreferredWidth() {
  switch (m_ShowMode) {
    case TextShowMode::ShowMode_Normal: {
      const TextGenerationSettings settings = GetGenerationSettings({0, 0});
      if (upScale == 0) return 0;
      const float width =
          CachedTextGeneratorForLayout().GetPreferredWidth(Text::GetText(), settings);
      // First from generator pixels to units, then from the tier to the real size: 160 pixels at 1
      // pixel per unit and ratio 1.6 are 100 units.
      return width / PixelsPerUnit() / upScale;
    }
    // Rests on the columns counted by the last walk, so a changed text shows here only after a
    // rebuild or VerticalModeUpdateLayout.
    case TextShowMode::ShowMode_Vertical: return m_VerticalTextLayout.GetPreferredWidth();
  }
  return GetRectTransform().GetRect().width;
}

float TextExtend::PreferredHeight() {
  switch (m_ShowMode) {
    case TextShowMode::ShowMode_Normal: {
      // The height depends on where lines break, so the real width goes in here, where
      // PreferredWidth passes 0.
      const TextGenerationSettings settings =
          GetGenerationSettings({GetRectTransform().GetRect().width, 0});
      if (upScale == 0) return 0;
      const float height =
          CachedTextGeneratorForLayout().GetPreferredHeight(Text::GetText(), settings);
      return height / PixelsPerUnit() / upScale;
    }
    case TextShowMode::ShowMode_Vertical: return m_VerticalTextLayout.GetPreferredHeight();
  }
  return GetRectTransform().GetRect().height;
}

// Another show mode, which only stored data can hold, is drawn as normal text.
void TextExtend::OnPopulateMesh(MeshBuilder& toFill) {
  // Returns before toFill is touched, so without a font the mesh stays as it was handed in.
  if (!GetFont()) return;
  const ScopedValue ignoring(ignoresAtlasRebuilds_, true);
  if (m_ShowMode == TextShowMode::ShowMode_Vertical) {
    VerticalModePopulateMesh(toFill);
  } else {
    NormalModePopulateMesh(toFill);
  }
}

void TextExtend::NormalModePopulateMesh(MeshBuilder& toFill) {
  const TextGenerationSettings settings =
      GetGenerationSettings(GetRectTransform().GetRect().Size());
  GenerateTextMesh(GetText(), settings, toFill);
}

// The generator's quads come in the order top left, top right, bottom right, bottom left, and
// those of the text's end last. A filtered vertex leaves the slot of the quad as it was.
void TextExtend::GenerateTextMesh(std::u16string_view text, const TextGenerationSettings& settings,
                                  MeshBuilder& toFill) {
  TextGenerator& generator = CachedTextGenerator();
  generator.Populate(text, settings);
  // Glyphs already stand on whole pixels from the pivot, and canvases are never pixel-perfect,
  // so the text is not snapped as a whole.
  const float unitsPerPixel = 1 / PixelsPerUnit();
  // Cleared before the test, so that a ratio of 0 leaves an empty mesh; the return also keeps the
  // division in the loop from a zero divisor.
  toFill.Clear();
  if (upScale == 0) return;

  const auto vertices = generator.Vertices();
  // Leaves out the last quad, the one for the text's end. The sizes are made signed before the
  // subtraction: no vertices give -4 and the loop does not run, where an unsigned result would
  // wrap to a huge count.
  const int count =
      static_cast<int>(vertices.size()) - static_cast<int>(TextGenerator::kVerticesPerCharacter);
  // Reversing turns each quad by one slot: its top left, i = 0, goes to slot 1, and its bottom
  // left, i = 3, to slot 0. The corner colours are turned in the same way.
  const int reversed = m_ReverseTriangle ? 1 : 0;
  // By slot: so every vertex takes the colour of its own corner.
  const std::array<Color, 4> corners =
      reversed ? std::array{m_BottomLeftColor, m_TopLeftColor, m_TopRightColor, m_BottomRightColor}
               : std::array{m_TopLeftColor, m_TopRightColor, m_BottomRightColor, m_BottomLeftColor};
  std::array<Color, 4> cornerColors{};
  std::ranges::transform(corners, cornerColors.begin(), To8Bit);
  // The slot of a quad's fourth vertex, (3 + reversed) % 4, at which the quad is complete.
  const int lastSlot = reversed ? 0 : 3;

  for (int i = 0; i < count; ++i) {
    // Dropping a fourth vertex drops the whole quad, since AddQuad runs only there. Dropping
    // another one leaves a corner of an earlier quad in its slot.
    if (vertexInvalidAction && !vertexInvalidAction(i)) continue;
    const int slot = (i + reversed) % 4;
    const TextVertex& generated = vertices[i];
    UIVertex& vertex = m_TempVerts[slot];
    vertex.position = Vector3(generated.position * unitsPerPixel, 0) / upScale;
    vertex.color = generated.color;
    if (m_GradientColor) {
      vertex.color = cornerColors[slot];
      // The gradient replaces red, green and blue only; the alpha stays that of the generated
      // glyph.
      vertex.color.a = generated.color.a;
    }
    vertex.uv0 = generated.uv;
    vertex.uv1 = {};
    if (slot == lastSlot) toFill.AddQuad(m_TempVerts);
  }
}

TextGenerationSettings TextExtend::VerticalModeSettings() {
  // Enlarged by upScale this is one tier size wide: real size 20 and tier 32 give 32 by 1.6.
  // Wrapping at that width puts glyphs under one another, and the vertical overflow lets the lines
  // run on past the tiny height.
  TextGenerationSettings settings = GetGenerationSettings({static_cast<float>(m_RealFontSize), 1});
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  settings.horizontalOverflow = HorizontalWrapMode::Wrap;
  settings.pivot = {0, 1};
  return settings;
}

void TextExtend::VerticalModePopulateMesh(MeshBuilder& toFill) {
  const std::u16string& text = GetText();
  // The order matters: this fills both the mesh and the cached generator, UpdateLayout then stores
  // the grid, and ConvertToVertical needs all three to move the quads.
  GenerateTextMesh(text, VerticalModeSettings(), toFill);
  const RectTransform& rectangle = GetRectTransform();
  m_VerticalTextLayout.UpdateLayout(rectangle.GetRect().Size(), static_cast<float>(m_RealFontSize),
                                    rectangle.Pivot(), m_HorizontalSpace, m_VerticalSpace);
  m_VerticalTextLayout.ConvertToVertical(text, toFill, CachedTextGenerator());
}

void TextExtend::VerticalModeUpdateLayout() {
  const std::u16string& text = GetText();
  TextGenerator& generator = CachedTextGenerator();
  // Uses the settings of the drawing path, so that the columns counted here match those of the
  // mesh. Populate must come first, as the walk reads the generator's characters.
  generator.Populate(text, VerticalModeSettings());
  const RectTransform& rectangle = GetRectTransform();
  m_VerticalTextLayout.UpdatePerInfo(text, generator, rectangle.GetRect().Size(),
                                     static_cast<float>(m_RealFontSize), rectangle.Pivot(),
                                     m_HorizontalSpace, m_VerticalSpace);
}

// An outline is a kind of shadow, but is never taken for the shadow.
void TextExtend::CheckUIEffect() {
  SceneObject& object = GetSceneObject();
  // A switch that is on keeps the stored component, else takes one already on the object, else
  // adds one. A switch that is off destroys the stored component, even one that was found rather
  // than added.
  if (m_SupportShadow) {
    if (!m_ShadowComponent) {
      Shadow* found = object.GetComponent<Shadow>();
      // GetComponent can hand back an Outline here, as it derives from Shadow. Were it taken, both
      // handles could hold one component, and switching off one effect would destroy the other.
      m_ShadowComponent = found && !As<Outline>(found) ? found : &object.AddComponent<Shadow>();
    }
  } else if (m_ShadowComponent) {
    std::exchange(m_ShadowComponent, nullptr)->DestroyImmediate();
  }
  if (m_SupportOutline) {
    if (!m_OutlineComponent) {
      Outline* found = object.GetComponent<Outline>();
      m_OutlineComponent = found ? found : &object.AddComponent<Outline>();
    }
  } else if (m_OutlineComponent) {
    std::exchange(m_OutlineComponent, nullptr)->DestroyImmediate();
  }
}

// The outline takes the text's colour of this moment, and does not follow it.
void TextExtend::CheckCustomBold() {
  // Bold is drawn with the outline component, so the outline's switch is made to follow it. When
  // the two already agree, only distance and colour are set below.
  if (m_SupportOutline != m_CustomBold) {
    m_SupportOutline = m_CustomBold;
    CheckUIEffect();
  }
  if (m_SupportOutline && m_OutlineComponent) {
    m_OutlineComponent->SetEffectDistance(s_CustomBoldOffset);
    Color color = GetColor();
    color.a = 0.5F;
    m_OutlineComponent->SetEffectColor(color);
  }
}

void TextExtend::SetShadowParam(Color effectColor, Vector2 effectDistance, bool useGraphicAlpha) {
  // The switch must be on before CheckUIEffect, which adds a component only for a switch that is
  // on; the writes below need that component.
  m_SupportShadow = true;
  if (!m_ShadowComponent) CheckUIEffect();
  m_ShadowComponent->SetEffectColor(effectColor);
  m_ShadowComponent->SetEffectDistance(effectDistance);
  m_ShadowComponent->SetUseGraphicAlpha(useGraphicAlpha);
}

void TextExtend::SetOutlineParam(Color effectColor, Vector2 effectDistance, bool useGraphicAlpha) {
  m_SupportOutline = true;
  if (!m_OutlineComponent) CheckUIEffect();
  m_OutlineComponent->SetEffectColor(effectColor);
  m_OutlineComponent->SetEffectDistance(effectDistance);
  m_OutlineComponent->SetUseGraphicAlpha(useGraphicAlpha);
}

void TextExtend::SetShadowComponent(Shadow& shadowComponent) {
  if (&shadowComponent.GetSceneObject() != &GetSceneObject()) return;
  // Stored before CheckUIEffect runs, which then finds the handle filled and adds no second
  // shadow. A shadow held until now is let go, not destroyed.
  m_ShadowComponent = &shadowComponent;
  if (!std::exchange(m_SupportShadow, true)) CheckUIEffect();
}

void TextExtend::SetOutlineComponent(Outline& outlineComponent) {
  if (&outlineComponent.GetSceneObject() != &GetSceneObject()) return;
  m_OutlineComponent = &outlineComponent;
  if (!std::exchange(m_SupportOutline, true)) CheckUIEffect();
}

}  // namespace kv

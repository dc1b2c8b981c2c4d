// What an input field shows: the part of its text that its label holds, and the caret or the
// selection highlight over it, drawn on a caret object of its own.
//
// Two layouts serve it. The field's own generator lays out the whole shown text, for the range to
// scroll by; the label's generator holds the part on show, for the caret and the highlight. Both
// count in the label's generation space, which is scaled by pixels per unit and by UpScale.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/scoped_value.h"
#include "engine/device/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/input_module.h"
#include "host/ui/text/input_field_extend.h"
#include "host/ui/text/input_field_lines.h"

namespace kv {
namespace {

using input_field::CharacterCount;
using input_field::CursorX;
using input_field::DetermineCharacterLine;
using input_field::GetLineEndPosition;
using input_field::GetLineStartPosition;
using input_field::LineCount;

// From the label's generation space into its own.
struct LabelScale {
  float pixelsPerUnit;
  float upScale;

  float ToLocal(float generated) const { return generated / pixelsPerUnit / upScale; }
};

}  // namespace

void InputFieldExtend::UpdateLabel() {
  if (!HasFont() || m_PreventFontCallback) return;
  const ScopedValue preventing(m_PreventFontCallback, true);

  const std::u16string_view composition = CompositionText();
  std::u16string processed;
  if (composition.empty()) {
    processed = m_Text;
  } else {
    const int anchor = ClampPos(m_CaretPosition);
    processed.append(m_Text, 0, anchor).append(composition).append(m_Text, anchor);
  }
  if (m_InputType == InputType::Password) processed.assign(processed.size(), m_AsteriskChar);

  const bool empty = processed.empty();
  if (m_Placeholder) m_Placeholder->SetEnabled(empty);
  if (!m_AllowInput) {
    m_DrawStart = 0;
    m_DrawEnd = static_cast<int>(m_Text.size());
  }
  if (empty) {
    m_DrawStart = m_DrawEnd = 0;
  } else {
    TextGenerationSettings settings = m_TextComponent->GetGenerationSettings(
        m_TextComponent->GetRectTransform().GetRect().Size());
    settings.verticalOverflow = VerticalWrapMode::Overflow;  // lines out of sight scroll in
    cachedInputTextGenerator().Populate(processed, settings);
    SetDrawRangeToContainCaretPosition(caretSelectPositionInternal());
    const int length = static_cast<int>(processed.size());
    m_DrawEnd = std::clamp(m_DrawEnd, 0, length);
    m_DrawStart = std::clamp(m_DrawStart, 0, m_DrawEnd);
    processed = processed.substr(m_DrawStart, m_DrawEnd - m_DrawStart);
    SetCaretVisible();
  }
  m_TextComponent->SetText(std::move(processed));
  MarkGeometryAsDirty();
}

// Widths and heights are compared with the generator's own extents, in its own space.
void InputFieldExtend::SetDrawRangeToContainCaretPosition(int caretPos) {
  const TextGenerator& generator = cachedInputTextGenerator();
  if (LineCount(generator) == 0) return;
  const Vector2 extents = generator.Extents().Size();
  const auto characters = generator.Characters();
  const int visible = generator.VisibleCharacterCount();
  caretPos = std::clamp(caretPos, 0, visible);

  if (!multiLine()) {
    m_DrawEnd = std::min(m_DrawEnd, visible);
    float width = 0;
    if (caretPos > m_DrawEnd || (caretPos == m_DrawEnd && m_DrawStart > 0)) {
      m_DrawEnd = caretPos;
      for (m_DrawStart = caretPos - 1; m_DrawStart >= 0; --m_DrawStart) {
        const float next = characters[m_DrawStart].width;
        if (width + next > extents.x) break;
        width += next;
      }
      ++m_DrawStart;  // the last one that fitted
    } else {
      m_DrawStart = std::min(m_DrawStart, caretPos);
      m_DrawEnd = m_DrawStart;
    }
    while (m_DrawEnd < visible) {
      width += characters[m_DrawEnd].width;
      if (width > extents.x) break;
      ++m_DrawEnd;
    }
    return;
  }

  const auto lines = generator.Lines();
  const auto bottomOf = [&](int line) { return lines[line].top - lines[line].height; };
  const int caretLine = DetermineCharacterLine(caretPos, generator);
  if (caretPos > m_DrawEnd) {
    // The caret's line becomes the last one shown, below as many as fit.
    m_DrawEnd = GetLineEndPosition(generator, caretLine);
    const float bottom = bottomOf(caretLine);
    int first = caretLine;
    while (first > 0 && lines[first - 1].top - bottom <= extents.y) --first;
    m_DrawStart = GetLineStartPosition(generator, first);
    return;
  }
  if (caretPos < m_DrawStart) m_DrawStart = GetLineStartPosition(generator, caretLine);
  int first = DetermineCharacterLine(m_DrawStart, generator);
  int last = first;
  const float top = lines[first].top;
  float bottom = bottomOf(last);
  while (last < LineCount(generator) - 1) {
    bottom = bottomOf(last + 1);
    if (top - bottom > extents.y) break;
    ++last;
  }
  m_DrawEnd = GetLineEndPosition(generator, last);
  while (first > 0 && lines[first - 1].top - bottom <= extents.y) --first;
  m_DrawStart = GetLineStartPosition(generator, first);
}

// A disabled field is out of the rebuild, as if it had never asked.
void InputFieldExtend::MarkGeometryAsDirty() {
  if (IsActiveAndEnabled()) CanvasRebuild::MarkGraphic(*this);
}

void InputFieldExtend::Rebuild(CanvasUpdate update) {
  if (update == CanvasUpdate::LatePreRender && IsActiveAndEnabled()) UpdateGeometry();
}

// Where the platform's keyboard shows its own text box, the field draws no caret.
void InputFieldExtend::UpdateGeometry() {
  if (!GetShouldHideMobileInput()) return;
  if (!m_CachedInputRenderer && m_TextComponent) {
    // The field's own: a copy of the field leaves it out and draws a caret of its own.
    SceneObject& caret = SceneObject::Create(GetSceneObject().Name() + " Input Caret");
    caret.SetTransient(true);
    caret.GetTransform().SetParent(m_TextComponent->GetTransform().Parent(), false);
    caret.GetTransform().SetAsFirstSibling();  // drawn before the label
    caret.SetLayer(GetSceneObject().Layer());
    auto& renderer = caret.AddComponent<CanvasRenderer>();
    renderer.SetMaterial(nullptr, nullptr);
    m_CachedInputRenderer = &renderer;
    caretRectTrans = &renderer.GetRectTransform();
    AssignPositioningIfNeeded();
  }
  if (!m_CachedInputRenderer) return;
  OnFillVBO(m_Mesh);
  m_CachedInputRenderer->SetMesh(m_Mesh);
}

void InputFieldExtend::AssignPositioningIfNeeded() {
  if (!m_TextComponent || !caretRectTrans) return;
  const RectTransform& label = m_TextComponent->GetRectTransform();
  RectTransform& caret = *caretRectTrans;
  const bool same =
      caret.LocalPosition() == label.LocalPosition() &&
      caret.LocalRotation() == label.LocalRotation() && caret.LocalScale() == label.LocalScale() &&
      caret.AnchorMin() == label.AnchorMin() && caret.AnchorMax() == label.AnchorMax() &&
      caret.AnchoredPosition() == label.AnchoredPosition() &&
      caret.SizeDelta() == label.SizeDelta() && caret.Pivot() == label.Pivot();
  if (same) return;
  caret.SetLocalPosition(label.LocalPosition());
  caret.SetLocalRotation(label.LocalRotation());
  caret.SetLocalScale(label.LocalScale());
  caret.SetAnchorMin(label.AnchorMin());
  caret.SetAnchorMax(label.AnchorMax());
  caret.SetAnchoredPosition(label.AnchoredPosition());
  caret.SetSizeDelta(label.SizeDelta());
  caret.SetPivot(label.Pivot());
}

// Canvases are never pixel-perfect here, so the label's origin needs no snapping.
void InputFieldExtend::OnFillVBO(MeshBuilder& vbo) {
  vbo.Clear();
  if (!isFocused()) return;
  const Vector2 roundingOffset{0, 0};
  if (hasSelection()) {
    GenerateHightlight(vbo, roundingOffset);
  } else {
    GenerateCaret(vbo, roundingOffset);
  }
}

void InputFieldExtend::GenerateCaret(MeshBuilder& vbo, Vector2 roundingOffset) {
  if (!m_CaretVisible) return;
  const int shown = std::max(0, caretPositionInternal() - m_DrawStart);
  const TextGenerator& generator = m_TextComponent->CachedTextGenerator();
  const LabelScale scale{m_TextComponent->PixelsPerUnit(), m_TextComponent->UpScale()};
  if (LineCount(generator) == 0 || scale.upScale <= 0) return;

  // Past the laid-out characters the caret stands at the start of its line.
  float x = shown < CharacterCount(generator) ? scale.ToLocal(CursorX(generator, shown)) : 0;
  x = std::min(x, m_TextComponent->GetRectTransform().GetRect().Max().x);
  const TextLine& line = generator.Lines()[DetermineCharacterLine(shown, generator)];
  const float top = scale.ToLocal(line.top);
  const float height = scale.ToLocal(static_cast<float>(line.height));
  const auto width = static_cast<float>(m_CaretWidth);

  const Color color = To8Bit(GetCaretColor());
  const Vector2 corners[] = {
      {x, top - height}, {x + width, top - height}, {x + width, top}, {x, top}};
  for (std::size_t i = 0; i < m_CursorVerts.size(); ++i) {
    m_CursorVerts[i] = {Vector3(corners[i] + roundingOffset, 0), color, {0, 0}, {}};
  }
  vbo.AddQuad(m_CursorVerts);

  if (InputModule* module = CurrentInputModule()) {
    module->SetCompositionCursorPos({x, static_cast<float>(Screen::Height()) - top});
  } else {
    TextInput::SetCompositionCursorPos({x, static_cast<float>(Screen::Height()) - top});
  }
}

void InputFieldExtend::GenerateHightlight(MeshBuilder& vbo, Vector2 roundingOffset) {
  int start = std::max(0, caretPositionInternal() - m_DrawStart);
  int end = std::max(0, caretSelectPositionInternal() - m_DrawStart);
  if (start > end) std::swap(start, end);
  --end;  // the last selected character

  const TextGenerator& generator = m_TextComponent->CachedTextGenerator();
  const LabelScale scale{m_TextComponent->PixelsPerUnit(), m_TextComponent->UpScale()};
  if (LineCount(generator) == 0 || scale.upScale <= 0) return;
  const Rect bounds = m_TextComponent->GetRectTransform().GetRect();
  const Color color = To8Bit(m_SelectionColor);

  const auto addRectangle = [&](int first, int last, int lineIndex) {
    const TextLine& line = generator.Lines()[lineIndex];
    const TextCharacter& lastCharacter = generator.Characters()[last];
    const float left = scale.ToLocal(CursorX(generator, first));
    const float top = scale.ToLocal(line.top);
    float right = scale.ToLocal(lastCharacter.cursorPosition.x + lastCharacter.width);
    const float bottom = top - scale.ToLocal(static_cast<float>(line.height));
    if (right > bounds.Max().x || right < bounds.x) right = bounds.Max().x;
    const int at = vbo.VertexCount();
    for (const Vector2& corner :
         {Vector2(left, bottom), Vector2(right, bottom), Vector2(right, top), Vector2(left, top)}) {
      vbo.AddVertex({Vector3(corner + roundingOffset, 0), color, {0, 0}, {}});
    }
    vbo.AddTriangle(at, at + 1, at + 2);
    vbo.AddTriangle(at + 2, at + 3, at);
  };

  int line = DetermineCharacterLine(start, generator);
  int lineEnd = GetLineEndPosition(generator, line);
  for (int c = start; c <= end && c < CharacterCount(generator); ++c) {
    if (c != lineEnd && c != end) continue;
    if (line >= LineCount(generator)) return;
    addRectangle(start, c, line);
    start = c + 1;
    ++line;
    lineEnd = GetLineEndPosition(generator, line);
  }
}

void InputFieldExtend::SetCaretVisible() {
  if (!m_AllowInput) return;
  m_CaretVisible = true;
  m_BlinkStartTime = Time::RealNow();
  SetCaretActive();
}

void InputFieldExtend::SetCaretActive() {
  if (!m_AllowInput) return;
  if (m_CaretBlinkRate > 0) {
    if (!m_BlinkCoroutine) m_BlinkCoroutine = StartRoutine(CaretBlink());
  } else {
    m_CaretVisible = true;
  }
}

// Only a flip of the phase that shows redraws, and none while a selection is shown.
Routine InputFieldExtend::CaretBlink() {
  m_CaretVisible = true;
  co_await NextFrame{};
  while (m_AllowInput && m_CaretBlinkRate > 0) {
    const double period = 1.0 / m_CaretBlinkRate;
    const bool on = std::fmod(Time::RealNow() - m_BlinkStartTime, period) < period / 2;
    if (on != m_CaretVisible) {
      m_CaretVisible = on;
      if (!hasSelection()) MarkGeometryAsDirty();
    }
    co_await NextFrame{};
  }
  m_BlinkCoroutine = {};
}

}  // namespace kv

// How a pointer places an input field's caret and drags its selection, also beyond its edges.
#include <memory>

#include "engine/ui/events/event_system.h"
#include "host/ui/text/input_field_extend.h"
#include "host/ui/text/input_field_lines.h"

namespace kv {
namespace {

using input_field::CursorX;
using input_field::GetLineEndPosition;
using input_field::LineCount;

const Camera* PressCamera(const PointerEventData& data) {
  return data.pointerPressRaycast.eventCamera.Get();
}

// Where the pointer is on the label's plane; its origin when the plane cannot be reached.
Vector2 LocalPoint(const RectTransform& label, const PointerEventData& data) {
  return label.ScreenToLocal(data.position, PressCamera(data)).value_or(Vector2(0, 0));
}

}  // namespace

// While the on-screen keyboard is open, the text is the keyboard's to edit.
bool InputFieldExtend::MayDrag(const PointerEventData& eventData) const {
  return IsActiveAndEnabled() && IsInteractable() &&
         eventData.button == PointerEventData::InputButton::Left && HasFont() && !m_Keyboard;
}

void InputFieldExtend::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  const Handle<InputFieldExtend> self = this;
  if (EventSystem* events = EventSystem::Current()) {
    events->SetSelectedObject(&GetSceneObject(), &eventData);
  }
  if (!self) return;
  const bool hadFocus = m_AllowInput;
  Selectable::OnPointerDown(eventData);
  if (OnScreenKeyboard::IsSupported() && (!m_Keyboard || !m_Keyboard->IsActive())) {
    OnSelect(eventData);
    return;
  }
  // A press that focuses the field leaves the caret where activation puts it.
  if (hadFocus && m_TextComponent) {
    const int at =
        GetCharacterIndexFromPosition(LocalPoint(m_TextComponent->GetRectTransform(), eventData)) +
        m_DrawStart;
    SetCaretPositionInternal(at);
    SetCaretSelectPositionInternal(at);
  }
  UpdateLabel();
  eventData.used = true;
}

void InputFieldExtend::OnBeginDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) m_UpdateDrag = true;
}

void InputFieldExtend::OnEndDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) m_UpdateDrag = false;
}

void InputFieldExtend::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  const RectTransform& label = m_TextComponent->GetRectTransform();
  SetCaretSelectPositionInternal(GetCharacterIndexFromPosition(LocalPoint(label, eventData)) +
                                 m_DrawStart);
  MarkGeometryAsDirty();
  m_DragPositionOutOfBounds =
      !label.ContainsScreenPoint(eventData.position, PressCamera(eventData));
  if (m_DragPositionOutOfBounds && !m_DragCoroutine) {
    auto data = std::static_pointer_cast<PointerEventData>(eventData.shared_from_this());
    m_DragCoroutine = StartRoutine(MouseDragOutsideRect(std::move(data)));
  }
  eventData.used = true;
}

// One step moves by a character or a line, in real time, so that a paused game scrolls too.
Routine InputFieldExtend::MouseDragOutsideRect(std::shared_ptr<PointerEventData> eventData) {
  while (m_UpdateDrag && m_DragPositionOutOfBounds && m_TextComponent) {
    const RectTransform& label = m_TextComponent->GetRectTransform();
    const Vector2 point = LocalPoint(label, *eventData);
    const Rect bounds = label.GetRect();
    if (multiLine()) {
      if (point.y > bounds.Max().y) {
        MoveUp(true, true);
      } else if (point.y < bounds.y) {
        MoveDown(true, true);
      }
    } else {
      if (point.x < bounds.x) {
        MoveLeft(true, false);
      } else if (point.x > bounds.Max().x) {
        MoveRight(true, false);
      }
    }
    UpdateLabel();
    co_await WaitRealSeconds{multiLine() ? kVScrollSpeed : kHScrollSpeed};
  }
  m_DragCoroutine = {};
}

// On the label's layout of the part on show; the caller adds where that part starts. The click
// lands on the character drawn under it, so the layout's units are scaled back by UpScale.
int InputFieldExtend::GetCharacterIndexFromPosition(Vector2 pos) {
  const TextGenerator& generator = m_TextComponent->CachedTextGenerator();
  const float pixelsPerUnit = m_TextComponent->PixelsPerUnit();
  const float upScale = m_TextComponent->UpScale();
  if (LineCount(generator) == 0 || upScale <= 0) return 0;
  const int line = GetUnclampedCharacterLineFromPosition(pos, generator);
  if (line < 0) return 0;
  if (line >= LineCount(generator)) return generator.VisibleCharacterCount();
  const int lineEnd = GetLineEndPosition(generator, line);
  for (int i = generator.Lines()[line].firstCharacter;
       i < lineEnd && i < generator.VisibleCharacterCount(); ++i) {
    const float x = CursorX(generator, i) / pixelsPerUnit / upScale;
    const float width = generator.Characters()[i].width / pixelsPerUnit / upScale;
    if (pos.x - x < x + width - pos.x) return i;
  }
  return lineEnd;
}

int InputFieldExtend::GetUnclampedCharacterLineFromPosition(Vector2 pos,
                                                            const TextGenerator& generator) const {
  if (!multiLine()) return 0;
  const float y = pos.y * m_TextComponent->PixelsPerUnit() * m_TextComponent->UpScale();
  float lastBottom = 0;
  for (int i = 0; i < LineCount(generator); ++i) {
    const TextLine& line = generator.Lines()[i];
    const float top = line.top;
    const float bottom = top - static_cast<float>(line.height);
    if (y > top) return y > top - 0.5F * (top - lastBottom) ? i - 1 : i;
    if (y > bottom) return i;
    lastBottom = bottom;
  }
  return LineCount(generator);
}

}  // namespace kv

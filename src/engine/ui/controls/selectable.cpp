/*
 * Turns pointer and selection events into one of four states and shows it on the target graphic.
 * The callbacks record facts through NoteInput, State ranks them, and DoStateTransition picks the
 * tint and sprite that ShowLook applies according to the transition. Changes that come from code
 * go through ShowState instead, which uses the same path but marks the transition as instant.
 * Nothing is recorded or shown while the control is inactive or disabled; OnEnable then shows the
 * state afresh.
 */
#include "engine/ui/controls/selectable.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"

namespace kv {

const Type Selectable::kType = Describe<Selectable>("Engine.UI.Selectable")
                                   .Field<&Selectable::interactable_>("interactable")
                                   .Field<&Selectable::transition_>("transition")
                                   .Field<&Selectable::targetGraphic_>("targetGraphic")
                                   .Field<&Selectable::normalColor>("normalColor")
                                   .Field<&Selectable::highlightedColor>("highlightedColor")
                                   .Field<&Selectable::pressedColor>("pressedColor")
                                   .Field<&Selectable::disabledColor>("disabledColor")
                                   .Field<&Selectable::highlightedSprite>("highlightedSprite")
                                   .Field<&Selectable::pressedSprite>("pressedSprite")
                                   .Field<&Selectable::disabledSprite>("disabledSprite");

Selectable::Selectable() {
  using enum EventTriggerType;
  Take({PointerEnter, PointerExit, PointerDown, PointerUp, EventTriggerType::Select, Deselect});
}

bool Selectable::IsInteractable() const { return interactable_; }

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState();
  EventSystem* events = EventSystem::Current();
  // A control that cannot be operated gives up the selection, but leaves another object's
  // selection alone.
  if (!interactable && events && events->SelectedObject() == &GetSceneObject()) {
    events->SetSelectedObject(nullptr);
  }
}

Selectable::Transition Selectable::GetTransition() const { return transition_; }

void Selectable::SetTransition(Transition transition) {
  // The old look has to go while the old transition is still set, because ShowLook undoes only
  // what the current one applies. Otherwise an override sprite would stay behind after a change to
  // tinting.
  ClearLook();
  transition_ = transition;
  ShowState();
}

Graphic* Selectable::TargetGraphic() const {
  return targetGraphic_ ? targetGraphic_.Get() : GetSceneObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Handle<Graphic> graphic) {
  // The old graphic is reset before it is replaced, or it would keep its last tint or sprite.
  ClearLook();
  targetGraphic_ = std::move(graphic);
  ShowState();
}

void Selectable::Select() {
  if (EventSystem* events = EventSystem::Current()) events->SetSelectedObject(&GetSceneObject());
}

bool Selectable::IsOperatedBy(const PointerEventData& data) const {
  return data.button == PointerEventData::InputButton::Left && IsOperable();
}

void Selectable::OnPointerEnter(PointerEventData&) { NoteInput(pointerInside_, true); }

void Selectable::OnPointerExit(PointerEventData&) { NoteInput(pointerInside_, false); }

void Selectable::OnPointerDown(PointerEventData& data) {
  if (!IsOperatedBy(data)) return;
  if (EventSystem* events = EventSystem::Current()) {
    // Selecting comes before the press is noted, so the pressed look is the last one shown.
    events->SetSelectedObject(&GetSceneObject(), &data);
  }
  NoteInput(pointerDown_, true);
}

void Selectable::OnPointerUp(PointerEventData& data) {
  // Unlike the press, the release does not ask whether the control is operable. One made
  // non-interactable while held would otherwise still count as pressed when it is made
  // interactable again.
  if (data.button == PointerEventData::InputButton::Left) NoteInput(pointerDown_, false);
}

void Selectable::OnSelect(BaseEventData&) { NoteInput(selected_, true); }

void Selectable::OnDeselect(BaseEventData&) { NoteInput(selected_, false); }

void Selectable::OnEnable() { ShowState(); }

// A disabled control hears of no release or exit.
void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = selected_ = false;
  // This is white and no sprite rather than the normal state, whose tint may be something else.
  ClearLook();
}

Selectable::SelectionState Selectable::State() const {
  if (!interactable_) return SelectionState::Disabled;
  // A press shows only while the pointer is inside. Dragged off, the control falls back to
  // highlighted if it is selected, and it looks pressed again when the pointer returns with the
  // button still down.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  return pointerInside_ || selected_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::ShowState() {
  // An inactive control needs no update here, since OnEnable shows the state later.
  if (IsActiveAndEnabled()) DoStateTransition(State(), true);
}

void Selectable::NoteInput(bool& fact, bool value) {
  // Events that arrive after OnDisable must not set again the facts that it has cleared.
  if (!IsActiveAndEnabled()) return;
  fact = value;
  DoStateTransition(State(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
  switch (state) {
    // No sprite means no override, so the image shows its own.
    case SelectionState::Normal: return ShowLook(normalColor, nullptr);
    case SelectionState::Highlighted: return ShowLook(highlightedColor, highlightedSprite);
    case SelectionState::Pressed: return ShowLook(pressedColor, pressedSprite);
    case SelectionState::Disabled: return ShowLook(disabledColor, disabledSprite);
  }
}

void Selectable::ShowLook(Color tint, const Handle<Sprite>& sprite) const {
  Graphic* target = TargetGraphic();
  if (!target) return;
  if (transition_ == Transition::ColorTint) {
    // While its object is being destroyed, the renderer may have gone first.
    auto* renderer = target->GetSceneObject().GetComponent<CanvasRenderer>();
    if (renderer) renderer->SetColor(tint);
  } else if (transition_ == Transition::SpriteSwap) {
    // A target that is no image has no sprite to swap and is left as it is.
    if (auto* image = As<UIImage>(target)) image->SetOverrideSprite(sprite);
  }
}

}  // namespace kv

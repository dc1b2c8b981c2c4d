/*
 * Raises onClick on a left click or a submit, but only while the control is interactable, active
 * and enabled.
 */
#include "engine/ui/controls/button.h"

#include "engine/base/describe.h"

namespace kv {

const Type Button::kType = Describe<Button>("Engine.UI.Button");

Button::Button() { Take({EventTriggerType::PointerClick, EventTriggerType::Submit}); }

void Button::OnPointerClick(PointerEventData& data) {
  if (IsOperatedBy(data)) onClick->Invoke();
}

void Button::OnSubmit(BaseEventData&) {
  if (IsOperable()) onClick->Invoke();
}

}  // namespace kv

/*
 * Runs on each input update: it tells the selected object, lets go of pointers that are gone, then
 * feeds the touches and lastly the mouse to their Pointer. Pointers are kept by finger id, and the
 * mouse shares id 0 with a finger. Everything depends on IsInCharge, which is asked repeatedly
 * because handlers run between the steps.
 */
#include "engine/ui/events/input_module.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/platform.h"
#include "engine/ui/events/event_dispatch.h"

namespace kv {
namespace {

constexpr int kMouseFinger = 0;

bool IsTouching(int fingerId) {
  const auto touches = Input::Touches();
  return std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end();
}

// Id 0 counts as the mouse only while the input reports a mouse position; otherwise it is an
// ordinary finger.
bool IsMouse(int fingerId) { return fingerId == kMouseFinger && Input::MousePosition(); }

Vector2 VectorOf(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Up: return {0, 1};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Down: return {0, -1};
    default: return {};
  }
}

}  // namespace

const Type InputModule::kType = Describe<InputModule>("Engine.UI.InputModule").Needs<EventSystem>();

void InputModule::Move(MoveDirection direction) {
  // Fresh for each move, so a script that keeps it does not see it change with the next one.
  // Submit and Cancel share one object instead, as they carry no details.
  const auto data = std::make_shared<AxisEventData>();
  data->moveDir = direction;
  data->moveVector = VectorOf(direction);
  SendToSelected(EventTriggerType::Move, *data);
}

void InputModule::Submit() { SendToSelected(EventTriggerType::Submit, *selectionData_); }

void InputModule::Cancel() { SendToSelected(EventTriggerType::Cancel, *selectionData_); }

bool InputModule::TouchSupported() const { return Platform::HasTouchScreen(); }

ImeCompositionMode InputModule::GetImeCompositionMode() const {
  return TextInput::CompositionMode();
}

void InputModule::SetImeCompositionMode(ImeCompositionMode mode) {
  TextInput::SetCompositionMode(mode);
}

const std::u16string& InputModule::CompositionString() const {
  return TextInput::CompositionString();
}

Vector2 InputModule::CompositionCursorPos() const { return TextInput::CompositionCursorPos(); }

void InputModule::SetCompositionCursorPos(Vector2 position) {
  TextInput::SetCompositionCursorPos(position);
}

void InputModule::OnCreate() {
  system_ = GetSceneObject().GetComponent<EventSystem>();
  // The listener captures this, so OnDestroy has to remove it. It stays subscribed while the
  // module is disabled, which is how the presses still get released then.
  listener_ = [this] { ProcessInput(); };
  Input::Updated() += listener_;
}

void InputModule::OnDestroy() { Input::Updated() -= listener_; }

bool InputModule::IsInCharge() const {
  return IsActiveAndEnabled() && system_ && system_.Get() == EventSystem::Current();
}

// Any handler may switch the module off, so each step asks again.
void InputModule::ProcessInput() {
  SendToSelected(EventTriggerType::UpdateSelected, *selectionData_);
  // Runs even when the module is not in charge, since this step is what ends the presses and
  // hovers left over.
  DismissAbsentPointers();
  for (const Touch& touch : Input::Touches()) {
    if (IsInCharge()) ProcessTouch(touch);
  }
  if (IsInCharge()) ProcessMouse();
}

void InputModule::ProcessTouch(const Touch& touch) {
  Pointer& pointer = PointerOf(touch.fingerId);
  switch (touch.phase) {
    case TouchPhase::Began: return pointer.Press(touch.position);
    case TouchPhase::Moved:
    case TouchPhase::Stationary: return pointer.MoveTo(touch.position);
    case TouchPhase::Ended:
      // Moves first, so that the release judges click and drop by the place where the finger was
      // lifted.
      pointer.MoveTo(touch.position);
      pointer.Release();
      break;
    case TouchPhase::Canceled: pointer.Abandon(); break;
  }
  // Reached only after Ended or Canceled. A lifted finger is over nothing, while a mouse goes on
  // hovering after its button is released.
  if (!IsMouse(touch.fingerId)) pointer.Leave();
}

void InputModule::ProcessMouse() {
  const std::optional<Vector2> position = Input::MousePosition();
  if (!position) return;
  Pointer& mouse = PointerOf(kMouseFinger);
  // While finger 0 is touching, ProcessTouch has already moved this pointer. A second move to the
  // same place would overwrite its delta with zero.
  if (!IsTouching(kMouseFinger)) mouse.MoveTo(*position);
  mouse.ScrollBy(Input::ScrollDelta());
}

void InputModule::DismissAbsentPointers() {
  for (auto& [fingerId, pointer] : pointers_) {
    if (IsInCharge() && IsTouching(fingerId)) continue;
    // Abandon does nothing without a press, and Leave nothing when the pointer has already left,
    // so repeating this every frame for idle pointers sends no events.
    pointer.Abandon();
    if (!IsInCharge() || !IsMouse(fingerId)) pointer.Leave();
  }
}

Pointer& InputModule::PointerOf(int fingerId) {
  // Builds a Pointer only for an id seen for the first time. It binds a reference to the system,
  // so callers must have checked IsInCharge. References into a std::map survive later insertions.
  return pointers_.try_emplace(fingerId, *system_, fingerId).first->second;
}

void InputModule::SendToSelected(EventTriggerType type, BaseEventData& data) const {
  if (IsInCharge()) EventDispatch::Send(system_->SelectedObject(), type, data);
}

}  // namespace kv

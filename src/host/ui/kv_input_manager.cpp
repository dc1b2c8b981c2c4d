#include "host/ui/kv_input_manager.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/events/event_system.h"
#include "host/ui/input_manager_extend.h"
#include "host/world/capture_camera.h"
#include "host/world/kw_name_board_responder.h"

namespace kv {
namespace {

// Shares of the screen, from its lower left corner.
constexpr double kJoystickZoneWidth = 0.35;
constexpr double kJoystickZoneHeight = 0.47;

std::size_t Slot(const Touch& touch) { return static_cast<std::size_t>(touch.fingerId); }
Vector3 Point(const Touch& touch) { return {touch.position, 0}; }

}  // namespace

void KvInputManager::SetJoyStickHandle(ScriptFunction func) {
  InputManagerExtend::SetJoyStickHandle(std::move(func));
}

void KvInputManager::Update(float /*deltaTime*/) {
  if (!touchEnabled || !inputHandle) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.fingerId < 0 || touch.fingerId >= MAX_SUPPORT_FINGERID) continue;
    switch (touch.phase) {
      case TouchPhase::Began:
        IsOverGUI(touch.position) ? BeginOnInterface(touch) : BeginOnWorld(touch);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: Move(touch); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: End(touch); break;
    }
  }
}

// The function may have been cleared by its own call for an earlier touch of this frame.
template <class... Extra>
void KvInputManager::Report(int type, const Touch& touch, Extra... extra) {
  if (inputHandle) inputHandle(type, touch.fingerId, touch.phase, touch.position, extra...);
}

void KvInputManager::BeginOnInterface(const Touch& touch) {
  // The finger's last world touch may have ended unseen, while input was disabled.
  touchMap.reset(Slot(touch));
  InputManagerExtend::OnUp(touch.fingerId, Point(touch));

  touchUIMap.set(Slot(touch));
  Report(TYPE_TOUCHUI, touch);
}

void KvInputManager::BeginOnWorld(const Touch& touch) {
  touchUIMap.reset(Slot(touch));
  touchMap.set(Slot(touch));
  const bool isLeft = !CaptureCamera::GetCameraEnable() && IsLeftDownScreen(touch.position);
  Report(TYPE_TOUCH, touch, isLeft);
  InputManagerExtend::OnDown(touch.fingerId, Point(touch), isLeft);
}

void KvInputManager::Move(const Touch& touch) {
  if (touchMap.test(Slot(touch))) InputManagerExtend::OnMove(touch.fingerId, Point(touch));
}

void KvInputManager::End(const Touch& touch) {
  if (touchMap.test(Slot(touch))) {
    touchMap.reset(Slot(touch));
    Report(TYPE_TOUCH, touch);
    InputManagerExtend::OnUp(touch.fingerId, Point(touch));
  } else if (touchUIMap.test(Slot(touch))) {
    touchUIMap.reset(Slot(touch));
    Report(TYPE_TOUCHUI, touch);
  }
}

const std::vector<RaycastResult>& KvInputManager::HitsAt(Vector2 position) {
  tempRaycastResults.clear();
  if (const EventSystem* events = EventSystem::Current()) {
    const auto pointer = std::make_shared<PointerEventData>();
    pointer->position = position;
    events->RaycastAll(*pointer, tempRaycastResults);
  }
  return tempRaycastResults;
}

bool KvInputManager::IsOverGUI(Vector2 position) {
  return std::ranges::any_of(HitsAt(position), [](const RaycastResult& hit) {
    return !hit.sceneObject->GetComponent<KwNameBoardResponder>();
  });
}

bool KvInputManager::IsOverGUIGameObj(const SceneObject* obj, Vector2 position) {
  return std::ranges::any_of(
      HitsAt(position), [obj](const RaycastResult& hit) { return hit.sceneObject.Get() == obj; });
}

bool KvInputManager::IsLeftDownScreen(Vector2 position) {
  return static_cast<double>(position.x) < Screen::Width() * kJoystickZoneWidth &&
         static_cast<double>(position.y) < Screen::Height() * kJoystickZoneHeight;
}

bool KvInputManager::IsLeftScreen(Vector2 position) {
  const int middle = Screen::Width() / 2;
  return position.x < static_cast<float>(middle);
}

}  // namespace kv

#include "host/ui/input_manager_extend.h"

#include <utility>

#include "host/world/capture_camera.h"
#include "host/world/kw_camera.h"

namespace kv {

void InputManagerExtend::OnDown(int fingerId, Vector3 position, bool _isLeft) {
  Pointer(fingerId) = {
      .id = fingerId, .isUsed = true, .isLeft = _isLeft, .startPos = position, .lastPos = position};
  if (_isLeft) {
    RemoveRightPointerData(fingerId);  // still listed if its last touch ended unseen
    currentMoveFingerId = fingerId;
    moveStartPos = position;
    moveStart = true;
  } else {
    AddRightPointerData(fingerId);
    CaptureCamera::RecordCurrentAngle();
    KwCamera::RecordCurrentAngle();
  }
}

void InputManagerExtend::OnMove(int fingerId, Vector3 position) {
  PointerData& finger = Pointer(fingerId);
  if (!finger.isUsed) return;
  if (finger.isLeft) {
    if (finger.id == currentMoveFingerId) Steer(position);
  } else if (rightPointDataList.size() == 1) {
    Drag(position - rightPointDataList.front()->startPos);
  } else if (rightPointDataList.size() > 1) {
    Pinch(finger, position);
  }
  finger.lastPos = position;
}

void InputManagerExtend::OnUp(int fingerId, Vector3 /*position*/) {
  PointerData& finger = Pointer(fingerId);
  if (!finger.isUsed) return;
  if (!finger.isLeft) {
    RemoveRightPointerData(fingerId);
    // A finger left alone turns the camera on from where it is.
    for (PointerData* other : rightPointDataList) other->startPos = other->lastPos;
  } else if (finger.id == currentMoveFingerId) {
    JoyStickEnd();
    currentMoveFingerId = kNoFinger;
  }
  finger.isUsed = false;
}

InputManagerExtend::PointerData& InputManagerExtend::Pointer(int fingerId) {
  return pointerDataArr.at(static_cast<std::size_t>(fingerId));
}

void InputManagerExtend::AddRightPointerData(int fingerId) {
  RemoveRightPointerData(fingerId);
  rightPointDataList.push_back(&Pointer(fingerId));
}

void InputManagerExtend::RemoveRightPointerData(int fingerId) {
  std::erase(rightPointDataList, &Pointer(fingerId));
}

void InputManagerExtend::Steer(Vector3 position) {
  if (std::exchange(moveStart, false)) JoyStickStart(Vector2(moveStartPos));
  JoyStickMove(Vector2(position - moveStartPos));
}

void InputManagerExtend::JoyStickStart(Vector2 pos) {
  if (joyStickHandle) joyStickHandle(JOYSTICK_START, pos);
}

void InputManagerExtend::JoyStickMove(Vector2 pos) {
  if (joyStickHandle) joyStickHandle(JOYSTICK_MOVE, pos);
}

void InputManagerExtend::JoyStickEnd() {
  if (joyStickHandle) joyStickHandle(JOYSTICK_END, Vector2(0));
}

void InputManagerExtend::Drag(Vector3 offset) {
  if (CaptureCamera::GetCameraEnable() && !CaptureCamera::Is3DMode()) {
    CaptureCamera::MovePlane(offset);
  } else {
    CaptureCamera::RotateCamera(offset);
    KwCamera::RotateCamera(offset);
  }
}

// Only the first two fingers pinch.
void InputManagerExtend::Pinch(const PointerData& finger, Vector3 position) {
  const PointerData* first = rightPointDataList[0];
  const PointerData* second = rightPointDataList[1];
  if (&finger != first && &finger != second) return;
  const Vector3 other = (&finger == first ? second : first)->lastPos;
  Zoom(glm::distance(position, other) - glm::distance(finger.lastPos, other));
}

void InputManagerExtend::Zoom(float value) {
  if (CaptureCamera::GetCameraEnable() && CaptureCamera::Is3DMode()) {
    CaptureCamera::ZoomCamera(value);
  } else {
    KwCamera::ZoomCamera(value);
  }
}

}  // namespace kv

// What the event system tells a handler.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace kv {

// Always made with std::make_shared, since scripts may keep it.
class BaseEventData : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
  KV_TYPE(BaseEventData)

 public:
  MoveDirection moveDir = MoveDirection::None;
  Vector2 moveVector;
};

struct RaycastResult {
  Handle<SceneObject> sceneObject;
  Handle<Camera> eventCamera;  // none for an overlay
  float distance = 0;
  Vector3 worldPosition;
};

template <>
constexpr std::string_view ValueTypeName<RaycastResult>() {
  return "Engine.UI.RaycastResult";
}

class PointerEventData : public BaseEventData {
  KV_TYPE(BaseEventData)

 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = 0;  // the finger
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;

  int clickCount = 0;
  double clickTime = 0;  // real time
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Handle<SceneObject> pointerEnter;
  Handle<SceneObject> pointerPress;
  Handle<SceneObject> pointerDrag;
  std::vector<Handle<SceneObject>> hovered;  // the object under the pointer, and its ancestors
};

}  // namespace kv

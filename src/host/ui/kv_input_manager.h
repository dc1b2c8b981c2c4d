// Where touches enter the game: each is the world's or the interface's, from beginning to end.
#pragma once

#include <bitset>
#include <vector>

#include "engine/device/input.h"
#include "engine/ui/events/event_data.h"
#include "script/script_function.h"

namespace kv {

// Beginnings and ends go to the scripts' input function; world touches, with their moves, also go
// to InputManagerExtend. Its state outlasts a restart.
class KvInputManager {
 public:
  static constexpr int MAX_SUPPORT_FINGERID = 10;  // one more than the highest id handled

  // Called with (type, finger, phase, position), and isLeft too when a world touch begins.
  static void SetInputHandleFunc(ScriptFunction func) { inputHandle = std::move(func); }
  static void SetJoyStickHandle(ScriptFunction func);
  static void SetInputEnabled(bool bTouchEnabled) { touchEnabled = bTouchEnabled; }

  static void Update(float deltaTime);  // the scripts call it once a frame

  static bool IsOverGUI(Vector2 position);  // name boards count as the world
  static bool IsOverGUIGameObj(const SceneObject* obj, Vector2 position);
  static bool IsLeftDownScreen(Vector2 position);  // the joystick's zone
  static bool IsLeftScreen(Vector2 position);

 private:
  // The vocabulary shared with the scripts; only the two touch types are sent.
  static constexpr int TYPE_TOUCH = 1;
  static constexpr int TYPE_MOUSE = 2;
  static constexpr int TYPE_KEYBOARD = 3;
  static constexpr int TYPE_TOUCHUI = 4;
  static constexpr int TYPE_MOUSEUI = 5;
  static constexpr int ACTION_MOUSE_DOWN = 1;
  static constexpr int ACTION_MOUSE_UP = 2;
  static constexpr int ACTION_MOUSE_MOVE = 3;
  static constexpr int ACTION_MOUSE_WHEEL = 4;
  static constexpr int ACTION_KEYBOARD_DOWN = 1;
  static constexpr int ACTION_KEYBOARD_UP = 2;

  static void BeginOnInterface(const Touch& touch);
  static void BeginOnWorld(const Touch& touch);
  static void Move(const Touch& touch);
  static void End(const Touch& touch);
  template <class... Extra>
  static void Report(int type, const Touch& touch, Extra... extra);
  static const std::vector<RaycastResult>& HitsAt(Vector2 position);

  static inline ScriptFunction inputHandle;
  static inline bool touchEnabled = true;
  static inline std::vector<RaycastResult> tempRaycastResults;
  // The fingers whose touch began on the world, and over the interface.
  static inline std::bitset<MAX_SUPPORT_FINGERID> touchMap;
  static inline std::bitset<MAX_SUPPORT_FINGERID> touchUIMap;
};

}  // namespace kv

// Turns world touches into a joystick for the scripts, and into gestures for the two cameras.
#pragma once

#include <array>
#include <vector>

#include "host/ui/kv_input_manager.h"

namespace kv {

// A "left" finger began in the joystick's zone; the latest of them owns the joystick. The others,
// the "right" ones, work the camera: one turns it, two pinch. A finger id beyond the table throws.
class InputManagerExtend {
 public:
  // Called with (start, origin), (move, offset from the origin) and (end, zero).
  static void SetJoyStickHandle(ScriptFunction func) { joyStickHandle = std::move(func); }

  static void OnDown(int fingerId, Vector3 position, bool _isLeft);
  // These two ignore a finger that is not down.
  static void OnMove(int fingerId, Vector3 position);
  static void OnUp(int fingerId, Vector3 position);
  static void OnMouseWheel(float diff) { Zoom(diff); }

 private:
  struct PointerData {
    int id;
    bool isUsed;
    bool isLeft;
    Vector3 startPos;  // what a drag is measured from
    Vector3 lastPos;
  };

  static constexpr int maxFingersSupport = KvInputManager::MAX_SUPPORT_FINGERID;
  static constexpr int JOYSTICK_START = 1;
  static constexpr int JOYSTICK_END = 2;
  static constexpr int JOYSTICK_MOVE = 3;
  static constexpr int kNoFinger = -1;

  static PointerData& Pointer(int fingerId);
  static void AddRightPointerData(int fingerId);
  static void RemoveRightPointerData(int fingerId);

  static void Steer(Vector3 position);
  static void JoyStickStart(Vector2 pos);
  static void JoyStickMove(Vector2 pos);
  static void JoyStickEnd();

  static void Drag(Vector3 offset);
  static void Pinch(const PointerData& finger, Vector3 position);
  static void Zoom(float value);

  static inline std::array<PointerData, maxFingersSupport> pointerDataArr{};
  static inline std::vector<PointerData*> rightPointDataList;  // in the order they went down
  static inline int currentMoveFingerId = 0;
  static inline Vector3 moveStartPos{};
  static inline bool moveStart = false;  // the start event is still due
  static inline ScriptFunction joyStickHandle;
};

}  // namespace kv

// Turns its object when a pointer drags over it: sideways drags about the vertical axis, upward
// ones about x unless it only turns, and after the release the turn runs on and dies away.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/events/event_data.h"

namespace kv {

class TwirlModule : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  bool isDragging = false;
  bool onlyYtwirl = true;
  float smooth = 30;                // decay rate of the run-on turn, per second
  float damp = 0.3F;                // degrees of turn per pixel of pointer movement
  float speed = 0;                  // the square of the turn of the last frame, in degrees squared
  bool overrideLuaControl = false;  // wires the drag events to itself when it first runs

  void beginDrag(BaseEventData* eventData);
  void pointerBeginDrag(PointerEventData* pointerEventData);
  // The handler of each drag event, whatever its name says.
  void OnPointerDownDelegate(PointerEventData& pointerEventData);
  // Only pointer event data will do.
  void endDrag(BaseEventData* eventData);
  void pointerEndDrag(PointerEventData& pointerEventData);
  void SetOffsetX(float value) { offsetX = value; }
  void ResetX() { X = 0; }

 private:
  void OnStart() override;
  void OnFrame() override;

  float tiltAroundZ = 0;  // pending steps from the latest drag event, in degrees
  float tiltAroundX = 0;
  float tiltAroundZ2 = 0;  // run-on steps per frame
  float tiltAroundX2 = 0;
  float X = 0;  // accumulated turn about the vertical axis
  float Z = 0;  // accumulated tilt
  float offsetX = 0;
};

}  // namespace kv

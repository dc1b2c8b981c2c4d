// A behaviour written in Lua: it forwards its life cycle and pointer events to script functions.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/events/event_handler.h"
#include "script/script_value.h"

namespace kv {

// Joins two roles in one component: Behaviour brings the start, destroy and tick calls,
// EventHandler the pointer events. Scripts hand over their functions through SetLuaObject, and the
// private overrides each tie one engine call to one stored function.
class LuaScript : public Behaviour, public EventHandler {
  KV_TYPE(Behaviour)

 public:
  // Replaces everything given before. Any function may be empty; each is called with `obj` first.
  void SetLuaObject(ScriptTable obj, ScriptFunction startFunc, ScriptFunction destroyFunc,
                    ScriptFunction updateFunc, ScriptFunction lateUpdateFunc,
                    ScriptFunction fixedUpdateFunc, ScriptFunction pointerEnter,
                    ScriptFunction pointerExit, ScriptFunction pointerDown,
                    ScriptFunction pointerUp, ScriptFunction beginDrag, ScriptFunction endDrag,
                    ScriptFunction drag, ScriptFunction drop);
  // Only empties the field. The tick itself is switched off by Forward when the next frame finds
  // no function, so the call is cheap and may be repeated.
  void DeleteUpdate() { update = {}; }
  // Works like DeleteUpdate, with the late frame's tick ending at its next call.
  void DeleteLateUpdate() { lateUpdate = {}; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  // The tick is passed along with the function so that Forward knows which one to switch off.
  void OnFrame() override { Forward(Tick::Frame, update); }
  void OnLateFrame() override { Forward(Tick::LateFrame, lateUpdate); }
  void OnFixedStep() override { Forward(Tick::FixedStep, fixedUpdate); }

  // Each pointer override hands over its own field, read at the time of the event, so a replaced
  // function takes effect from the next event on.
  void OnPointerEnter(PointerEventData& data) override { Forward(onPointerEnter, data); }
  void OnPointerExit(PointerEventData& data) override { Forward(onPointerExit, data); }
  void OnPointerDown(PointerEventData& data) override { Forward(onPointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Forward(onPointerUp, data); }
  void OnBeginDrag(PointerEventData& data) override { Forward(onBeginDrag, data); }
  void OnEndDrag(PointerEventData& data) override { Forward(onEndDrag, data); }
  void OnDrag(PointerEventData& data) override { Forward(onDrag, data); }
  void OnDrop(PointerEventData& data) override { Forward(onDrop, data); }

  // For the ticks: calls the function with `luaObj` alone.
  void Forward(Tick tick, const ScriptFunction& function);
  // For the pointer events: the script also gets the event's data, by reference.
  void Forward(const ScriptFunction& function, PointerEventData& data);

  // The script's own object, given as first argument to each function below, much like self in a
  // Lua method.
  ScriptTable luaObj;
  ScriptFunction start;
  ScriptFunction onDestroy;
  // This and the next two decide in SetLuaObject which ticks run.
  ScriptFunction update;
  ScriptFunction lateUpdate;
  ScriptFunction fixedUpdate;
  // From here down, a function that is set makes SetLuaObject take the event of the same name.
  ScriptFunction onPointerEnter;
  ScriptFunction onPointerExit;
  ScriptFunction onPointerDown;
  ScriptFunction onPointerUp;
  ScriptFunction onBeginDrag;
  ScriptFunction onEndDrag;
  ScriptFunction onDrag;
  ScriptFunction onDrop;
};

}  // namespace kv

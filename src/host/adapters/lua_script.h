// A behaviour written in Lua: it forwards its life cycle to script functions.
#pragma once

#include "engine/scene/behaviour.h"
#include "script/script_value.h"

namespace kv {

class LuaScript : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Replaces everything given before. Any function may be empty; each is called with `obj` first.
  void SetLuaObject(ScriptTable obj, ScriptFunction startFunc, ScriptFunction destroyFunc,
                    ScriptFunction updateFunc, ScriptFunction lateUpdateFunc,
                    ScriptFunction fixedUpdateFunc, ScriptFunction pointerEnter,
                    ScriptFunction pointerExit, ScriptFunction pointerDown,
                    ScriptFunction pointerUp, ScriptFunction beginDrag, ScriptFunction endDrag,
                    ScriptFunction drag, ScriptFunction drop);
  void DeleteUpdate() { update = {}; }
  void DeleteLateUpdate() { lateUpdate = {}; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override { Forward(Tick::Frame, update); }
  void OnLateFrame() override { Forward(Tick::LateFrame, lateUpdate); }
  void OnFixedStep() override { Forward(Tick::FixedStep, fixedUpdate); }

  void Forward(Tick tick, const ScriptFunction& function);

  ScriptTable luaObj;
  ScriptFunction start;
  ScriptFunction onDestroy;
  ScriptFunction update;
  ScriptFunction lateUpdate;
  ScriptFunction fixedUpdate;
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

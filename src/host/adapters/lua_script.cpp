/*
 * Runs a behaviour through script functions that SetLuaObject supplies. It stores the functions,
 * then turns on just those ticks and pointer events that have one. The engine's calls arrive in
 * the overrides, which pass the matching field to one of the two Forward methods, and these call
 * it with `luaObj` first. Until SetLuaObject is called, every field is empty and nothing is
 * forwarded.
 */
#include "host/adapters/lua_script.h"

#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type LuaScript::kType = Describe<LuaScript>("LuaScript");

// Everything is stored first, because the switches below test the fields; the parameters have been
// moved from by then.
void LuaScript::SetLuaObject(ScriptTable obj, ScriptFunction startFunc, ScriptFunction destroyFunc,
                             ScriptFunction updateFunc, ScriptFunction lateUpdateFunc,
                             ScriptFunction fixedUpdateFunc, ScriptFunction pointerEnter,
                             ScriptFunction pointerExit, ScriptFunction pointerDown,
                             ScriptFunction pointerUp, ScriptFunction beginDrag,
                             ScriptFunction endDrag, ScriptFunction drag, ScriptFunction drop) {
  luaObj = std::move(obj);
  start = std::move(startFunc);
  onDestroy = std::move(destroyFunc);
  update = std::move(updateFunc);
  lateUpdate = std::move(lateUpdateFunc);
  fixedUpdate = std::move(fixedUpdateFunc);
  onPointerEnter = std::move(pointerEnter);
  onPointerExit = std::move(pointerExit);
  onPointerDown = std::move(pointerDown);
  onPointerUp = std::move(pointerUp);
  onBeginDrag = std::move(beginDrag);
  onEndDrag = std::move(endDrag);
  onDrag = std::move(drag);
  onDrop = std::move(drop);

  // Setting each tick either way matters on a second call: a script that had an update function
  // and now has none stops ticking.
  SetTicking(Tick::Frame, static_cast<bool>(update));
  SetTicking(Tick::LateFrame, static_cast<bool>(lateUpdate));
  SetTicking(Tick::FixedStep, static_cast<bool>(fixedUpdate));

  // An event without a function passes on to the objects above.
  SetTaken(EventTriggerType::PointerEnter, static_cast<bool>(onPointerEnter));
  // Follows the new functions in the same way, so a second call also gives up events taken before.
  SetTaken(EventTriggerType::PointerExit, static_cast<bool>(onPointerExit));
  SetTaken(EventTriggerType::PointerDown, static_cast<bool>(onPointerDown));
  SetTaken(EventTriggerType::PointerUp, static_cast<bool>(onPointerUp));
  SetTaken(EventTriggerType::BeginDrag, static_cast<bool>(onBeginDrag));
  SetTaken(EventTriggerType::EndDrag, static_cast<bool>(onEndDrag));
  SetTaken(EventTriggerType::Drag, static_cast<bool>(onDrag));
  SetTaken(EventTriggerType::Drop, static_cast<bool>(onDrop));
}

void LuaScript::OnStart() {
  // Does nothing when the behaviour starts before it has a start function; setting one later does
  // not make up for the call.
  if (start) start(luaObj);
}

void LuaScript::OnDestroy() {
  if (onDestroy) onDestroy(luaObj);
}

// A function that was deleted, or whose state has closed, costs this one last call.
void LuaScript::Forward(Tick tick, const ScriptFunction& function) {
  if (function) {
    function(luaObj);
  } else {
    // After DeleteUpdate, the next OnFrame arrives here with an empty `update` and turns the frame
    // tick off. Only another SetLuaObject turns it on again.
    SetTicking(tick, false);
  }
}

void LuaScript::Forward(const ScriptFunction& function, PointerEventData& data) {
  // Unlike a tick, an event whose function has become empty is just ignored here, and whether it
  // is taken stays as it was set.
  if (function) function(luaObj, data);
}

}  // namespace kv

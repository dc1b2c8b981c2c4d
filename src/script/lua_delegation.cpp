/*
 * Finds or makes the typed callback behind a script value. ExtractFunction leaves the function on
 * the stack and PopAdapter takes it off again, so the two must be called in that order. The
 * interpreter's record for a function holds its adapter weakly, so the same adapter is found again
 * only while someone else keeps it.
 */
#include "script/lua_delegation.h"

#include "engine/base/error.h"
#include "script/box.h"
#include "script/interpreter.h"

namespace kv::script {

const void* LuaDelegation::HeldCallback(lua_State* l, int p, const Type& kind) {
  if (const void* callback = ToValue(l, p, kind)) return callback;
  Box* box = ToBox(l, p);
  // Another value or a live host object is an error; anything else that is no callback gives null,
  // which the caller reads as an empty callback.
  if (box && (box->IsValue() || box->HostObject())) {
    throw Error(ErrorKind::InvalidCast, "arg {} is a {}, not a {}", p, box->type->ShortName(),
                kind.Name());
  }
  return nullptr;
}

CallbackOperation LuaDelegation::ExtractFunction(lua_State* l, int p) {
  if (lua_isfunction(l, p)) {
    lua_pushvalue(l, p);
    return CallbackOperation::Set;
  }
  if (!lua_istable(l, p)) throw Error(ErrorKind::Argument, "expect valid Delegate");

  lua_rawgeti(l, p, 1);
  const bool adds = ToText(l, -1) == "+=";
  lua_pop(l, 1);
  lua_rawgeti(l, p, 2);
  if (!lua_isfunction(l, -1)) {
    throw Failure(fmt::format("bad argument #{} (function expected in element 2, got {})", p,
                              luaL_typename(l, -1)));
  }
  return adds ? CallbackOperation::Add : CallbackOperation::Remove;
}

std::shared_ptr<void> LuaDelegation::PopAdapter(lua_State* l, const Type& kind,
                                                AdapterFactory make) {
  Interpreter::CallbackRecord& record = Interpreter::Of(l).RecordOf(lua_topointer(l, -1));
  std::shared_ptr<void> adapter = record.adapter.lock();
  if (!adapter) {
    adapter = make(ScriptFunction(l, -1));
    // Recorded under the function's identity, so the next request with the same function and kind
    // gets this adapter.
    record = {&kind, adapter};
  } else if (record.kind != &kind) {
    throw Error(ErrorKind::InvalidCast, "the function is in use as a {} and cannot also be a {}",
                record.kind->Name(), kind.Name());
  }
  lua_pop(l, 1);
  return adapter;
}

}  // namespace kv::script

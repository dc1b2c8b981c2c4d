#include "script/script_handle.h"

#include "script/interpreter.h"

namespace kv::script {

ScriptHandle::ScriptHandle(lua_State* l, int at) : reference_(std::make_shared<Reference>(l, at)) {}

ScriptHandle::operator bool() const {
  return reference_ && !reference_->IsReleased() && reference_->interpreter->IsOpen();
}

void ScriptHandle::Release() {
  if (reference_) reference_->Release();
}

bool ScriptHandle::operator==(const ScriptHandle& other) const {
  if (!*this || !other) return !*this && !other;
  return reference_->value == other.reference_->value;
}

void ScriptHandle::Push(lua_State* l) const {
  // A state that is closing may still run its last script beside the state that follows it.
  if (*this && (l == reference_->interpreter->MainThread() ||
                &Interpreter::Of(l) == reference_->interpreter.get())) {
    lua_rawgeti(l, LUA_REGISTRYINDEX, reference_->slot);
  } else {
    lua_pushnil(l);
  }
}

}  // namespace kv::script

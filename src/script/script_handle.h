// The host's hold on a Lua value that lives in a state.
#pragma once

#include <memory>

struct lua_State;

namespace kv::script {

class Interpreter;
class ProtectedCall;
class Reference;

// Copies share one reference, which is dropped with the last of them. A handle knows its state:
// once that is closed, the handle tests false and using or dropping it does nothing.
class ScriptHandle {
 public:
  ScriptHandle() = default;
  ScriptHandle(lua_State* l, int at);

  // False for none, after Release, and once the state is closed.
  explicit operator bool() const;
  // Lets go of the value now, for every copy of this handle.
  void Release();

  // Handles of the same Lua value are equal, however they were made.
  bool operator==(const ScriptHandle& other) const;

  void Push(lua_State* l) const;  // nil unless the value is still held, and in this state

 private:
  friend class ProtectedCall;
  std::shared_ptr<Reference> reference_;
};

}  // namespace kv::script

// One call from the host into Lua.
#pragma once

#include "script/script_handle.h"

namespace kv::script {

// Push the arguments on State(), then Run. A script error is logged with its trace and goes no
// further; however the call ends, the stack is left as it was found.
class ProtectedCall {
 public:
  using CFunction = int (*)(lua_State*);

  // Throws for an empty or released handle.
  explicit ProtectedCall(const ScriptHandle& function);
  ProtectedCall(Interpreter& interpreter, CFunction function);
  // Calls `function` with the handle's value as its first argument.
  ProtectedCall(CFunction function, const ScriptHandle& firstArgument);
  ProtectedCall(const ProtectedCall&) = delete;
  ProtectedCall& operator=(const ProtectedCall&) = delete;
  ~ProtectedCall();

  // Null when there is nothing to do: the state is closed, or this is not the main thread.
  lua_State* State() const { return l_; }

  bool Run(int results = 0);
  // The same, but a script error is thrown as a Failure with the error's text and is not logged,
  // for a member whose script should see the error of the function that it gave.
  void RunOrThrow(int results = 0);
  int FirstResult() const { return handler_ + 1; }

 private:
  void Begin(Interpreter& interpreter);

  Interpreter* interpreter_ = nullptr;
  lua_State* l_ = nullptr;
  int handler_ = 0;  // stack position of the error handler
};

}  // namespace kv::script

/*
 * Runs one call into Lua from set-up to clean-up. A constructor enters the interpreter, pushes the
 * error handler and then the function; the caller adds arguments and runs it, and the destructor
 * restores the stack. Where the call cannot be made, on another thread or after closing, the
 * constructor returns before Begin.
 */
#include "script/protected_call.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "script/error_report.h"
#include "script/interpreter.h"
#include "script/stack.h"

namespace kv::script {
namespace {

bool CanCall(const Interpreter& interpreter) {
  if (MainThread::IsCurrent()) return interpreter.IsOpen();
  Log::Error("Can't call lua function in bg thread");
  return false;
}

}  // namespace

ProtectedCall::ProtectedCall(const ScriptHandle& function) {
  const Reference* reference = function.reference_.get();
  if (!reference) throw Error(ErrorKind::NullReference, "there is no script function to call");
  if (!CanCall(*reference->interpreter)) return;
  if (reference->IsReleased()) throw Error(ErrorKind::InvalidOperation, "Call invalid function.");
  Begin(*reference->interpreter);
  lua_rawgeti(l_, LUA_REGISTRYINDEX, reference->slot);
}

ProtectedCall::ProtectedCall(Interpreter& interpreter, CFunction function) {
  if (!CanCall(interpreter)) return;
  Begin(interpreter);
  lua_pushcfunction(l_, function);
}

ProtectedCall::ProtectedCall(CFunction function, const ScriptHandle& firstArgument) {
  if (!firstArgument.reference_ || !CanCall(*firstArgument.reference_->interpreter)) return;
  Begin(*firstArgument.reference_->interpreter);
  lua_pushcfunction(l_, function);
  firstArgument.Push(l_);
}

ProtectedCall::~ProtectedCall() {
  if (!l_) return;
  // Drops the handler and everything above it, results included, so they must be read while this
  // object lives.
  lua_settop(l_, handler_ - 1);
  interpreter_->LeaveCall();
}

void ProtectedCall::Begin(Interpreter& interpreter) {
  // Comes first because it may throw: nothing is on the stack yet, and no destructor will run to
  // call LeaveCall.
  interpreter.EnterCall();
  interpreter_ = &interpreter;
  l_ = interpreter.MainThread();
  lua_rawgeti(l_, LUA_REGISTRYINDEX, kErrorHandlerSlot);
  handler_ = lua_gettop(l_);
}

bool ProtectedCall::Run(int results) {
  // What lies above the handler is the function and its arguments: with the handler at 5 and the
  // top at 8, that makes 8 - 5 - 1 = 2 arguments.
  if (lua_pcall(l_, lua_gettop(l_) - handler_ - 1, results, handler_) == 0) return true;
  LogScriptError(l_);
  return false;
}

void ProtectedCall::RunOrThrow(int results) {
  // Passes 0 for the handler, so the Failure carries the error's own text, without the place and
  // trace that DescribeError would add.
  if (lua_pcall(l_, lua_gettop(l_) - handler_ - 1, results, 0) == 0) return;
  throw Failure(std::string(ToText(l_, -1).value_or("a script error")));
}

}  // namespace kv::script

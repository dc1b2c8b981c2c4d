// A Lua function that host code holds and calls like any other.
#pragma once

#include <optional>

#include "engine/base/guarded.h"
#include "script/convert.h"
#include "script/protected_call.h"

namespace kv {

// A script error is logged with its trace and the call returns normally. Calling an empty or a
// released handle throws, so test an optional callback first: `if (onDone) onDone(result);`
class ScriptFunction : public script::ScriptHandle {
 public:
  using ScriptHandle::ScriptHandle;

  template <class... Args>
  void operator()(const Args&... args) const {
    script::ProtectedCall call(*this);
    if (!call.State()) return;
    (script::Push(call.State(), args), ...);
    call.Run();
  }

  // The function's first result; none when the call fails or the result is no R, which is logged.
  template <class R, class... Args>
  std::optional<R> Call(const Args&... args) const {
    std::optional<R> result;
    script::ProtectedCall call(*this);
    if (!call.State()) return result;
    (script::Push(call.State(), args), ...);
    if (call.Run(1)) {
      Guarded([&] { result = script::Convert<R>::Check(call.State(), call.FirstResult()); });
    }
    return result;
  }
};

namespace script {

// For the handle of a function or a table; nil reads as none.
template <class T, Kind kKind>
struct ConvertHandle {
  static T Check(lua_State* l, int at) {
    if (!Matches(l, at)) ThrowBadArgument(l, at, kKind == Kind::Table ? "table" : "function");
    return IsNil(l, at) ? T() : T(l, at);
  }
  static bool Matches(lua_State* l, int at) { return IsNilOr(l, at, kKind); }
  static void Push(lua_State* l, const T& handle) { handle.Push(l); }
};

template <>
struct Convert<ScriptFunction> : ConvertHandle<ScriptFunction, Kind::Function> {};

}  // namespace script
}  // namespace kv

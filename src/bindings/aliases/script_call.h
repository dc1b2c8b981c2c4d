// Calls that the aliases make into the scripts that gave them a function. Unlike a ScriptFunction's
// own call, a script error comes back as a C++ exception, so that it reaches the script that called
// the alias as a Lua error.
#pragma once

#include "engine/base/error.h"
#include "script/script_function.h"

namespace kv {

// Pushes the arguments, calls, and gives the state with the first result on top.
class ScriptCall {
 public:
  template <class... Args>
  ScriptCall(const ScriptFunction& function, const Args&... args) : call_(function) {
    l_ = call_.State();
    if (!l_) throw Error(ErrorKind::InvalidOperation, "the function's script has ended");
    (script::Push(l_, args), ...);
    call_.RunOrThrow(1);
  }

  bool Truth() const {
    const script::Kind kind = script::KindAt(l_, script::Top(l_));
    if (kind == script::Kind::Boolean) return script::CheckBoolean(l_, script::Top(l_));
    return kind > script::Kind::Nil;
  }

  // A comparison's answer: below, at or above zero.
  double Order() const {
    if (script::KindAt(l_, script::Top(l_)) != script::Kind::Number) {
      throw Error(ErrorKind::InvalidCast, "a comparison must give a number");
    }
    return script::CheckNumber(l_, script::Top(l_));
  }

 private:
  script::ProtectedCall call_;
  lua_State* l_;
};

}  // namespace kv
